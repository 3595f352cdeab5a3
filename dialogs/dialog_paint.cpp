/*
 * An empty paint cycle that erases the background and validates the dialog's update region.
 */
#include "dialogs/dialog_paint.h"

#include "user.h"

void PaintDialogItself(HWND dialog) {
    PAINTSTRUCT paint;
    BeginPaint(dialog, &paint);
    EndPaint(dialog, &paint);
}
