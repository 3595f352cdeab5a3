// The cairo functions the printer devices call, each forwarding to libcairo, which is
// loaded when the first of them is called (lazy_library.h).
#include "platform/gdi/printer/lazy_library.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

namespace {

// Holds the soname and, once a call has loaded the library, the handle that the forwarders below
// share. constinit demands initialization at compile time, so a forwarder reached from another
// file's static constructor already finds the name in place. Constructing the object opens
// nothing.
constinit w16::printer::LazyLibrary cairo{"libcairo.so.2"};

} // namespace

// CAIRO(cairo_arc) instantiates RealFunction with &cairo_arc and passes the text "cairo_arc". The
// address supplies the pointer type and gives each function its own stored pointer; the text is
// the symbol looked up in the library. Taking both from one token keeps them from drifting apart,
// so the argument must be the plain exported name.
#define CAIRO(function) w16::printer::RealFunction<&function>(cairo, #function)

extern "C" {

// The pattern for the forwarders below: the definition repeats the prototype in cairo's header,
// and with C linkage a differing parameter list is a compile error, not a call with misplaced
// arguments. The first call finds the real function, later ones use the stored pointer. The lookup
// goes through the library's own handle, so it yields libcairo's function and not this forwarder,
// which has the same name.
void cairo_arc(cairo_t* a, double b, double c, double d, double e, double f) {
    return CAIRO(cairo_arc)(a, b, c, d, e, f);
}
void cairo_clip(cairo_t* a) {
    return CAIRO(cairo_clip)(a);
}
void cairo_close_path(cairo_t* a) {
    return CAIRO(cairo_close_path)(a);
}
cairo_t* cairo_create(cairo_surface_t* a) {
    return CAIRO(cairo_create)(a);
}
void cairo_destroy(cairo_t* a) {
    return CAIRO(cairo_destroy)(a);
}
void cairo_fill(cairo_t* a) {
    return CAIRO(cairo_fill)(a);
}
void cairo_fill_preserve(cairo_t* a) {
    return CAIRO(cairo_fill_preserve)(a);
}
void cairo_font_face_destroy(cairo_font_face_t* a) {
    return CAIRO(cairo_font_face_destroy)(a);
}
cairo_status_t cairo_font_face_set_user_data(cairo_font_face_t* a, const cairo_user_data_key_t* b,
                                             void* c, cairo_destroy_func_t d) {
    return CAIRO(cairo_font_face_set_user_data)(a, b, c, d);
}
// Declared in cairo-ft.h but exported by libcairo itself, so the one library object serves it too.
// The font face keeps using the FT_Face, which must therefore outlive it;
// cairo_font_face_set_user_data with a destroy callback can tie the two lifetimes.
cairo_font_face_t* cairo_ft_font_face_create_for_ft_face(FT_Face a, int b) {
    return CAIRO(cairo_ft_font_face_create_for_ft_face)(a, b);
}
// The pattern is borrowed from the context: a caller must not destroy it, unlike one made by
// cairo_pattern_create_for_surface.
cairo_pattern_t* cairo_get_source(cairo_t* a) {
    return CAIRO(cairo_get_source)(a);
}
void cairo_glyph_path(cairo_t* a, const cairo_glyph_t* b, int c) {
    return CAIRO(cairo_glyph_path)(a, b, c);
}
cairo_surface_t* cairo_image_surface_create(cairo_format_t a, int b, int c) {
    return CAIRO(cairo_image_surface_create)(a, b, c);
}
// Code that writes pixels through this pointer has to call cairo_surface_mark_dirty before cairo
// uses the surface again.
unsigned char* cairo_image_surface_get_data(cairo_surface_t* a) {
    return CAIRO(cairo_image_surface_get_data)(a);
}
// Bytes from one row to the next, which may be more than the visible pixels take, so row y starts
// at y times this value.
int cairo_image_surface_get_stride(cairo_surface_t* a) {
    return CAIRO(cairo_image_surface_get_stride)(a);
}
void cairo_line_to(cairo_t* a, double b, double c) {
    return CAIRO(cairo_line_to)(a, b, c);
}
void cairo_matrix_init(cairo_matrix_t* a, double b, double c, double d, double e, double f,
                       double g) {
    return CAIRO(cairo_matrix_init)(a, b, c, d, e, f, g);
}
void cairo_matrix_init_scale(cairo_matrix_t* a, double b, double c) {
    return CAIRO(cairo_matrix_init_scale)(a, b, c);
}
void cairo_matrix_translate(cairo_matrix_t* a, double b, double c) {
    return CAIRO(cairo_matrix_translate)(a, b, c);
}
void cairo_move_to(cairo_t* a, double b, double c) {
    return CAIRO(cairo_move_to)(a, b, c);
}
void cairo_new_path(cairo_t* a) {
    return CAIRO(cairo_new_path)(a);
}
void cairo_paint(cairo_t* a) {
    return CAIRO(cairo_paint)(a);
}
cairo_pattern_t* cairo_pattern_create_for_surface(cairo_surface_t* a) {
    return CAIRO(cairo_pattern_create_for_surface)(a);
}
void cairo_pattern_destroy(cairo_pattern_t* a) {
    return CAIRO(cairo_pattern_destroy)(a);
}
void cairo_pattern_set_extend(cairo_pattern_t* a, cairo_extend_t b) {
    return CAIRO(cairo_pattern_set_extend)(a, b);
}
void cairo_pattern_set_filter(cairo_pattern_t* a, cairo_filter_t b) {
    return CAIRO(cairo_pattern_set_filter)(a, b);
}
// The matrix leads from user space to the pattern, so drawing an image twice as large takes a
// scale of 0.5.
void cairo_pattern_set_matrix(cairo_pattern_t* a, const cairo_matrix_t* b) {
    return CAIRO(cairo_pattern_set_matrix)(a, b);
}
// The stream callback and its closure b must stay valid until the surface is finished, since
// output can still arrive then. The size is in points: a Letter sheet is 612 by 792.
cairo_surface_t* cairo_pdf_surface_create_for_stream(cairo_write_func_t a, void* b, double c,
                                                     double d) {
    return CAIRO(cairo_pdf_surface_create_for_stream)(a, b, c, d);
}
void cairo_pdf_surface_set_metadata(cairo_surface_t* a, cairo_pdf_metadata_t b, const char* c) {
    return CAIRO(cairo_pdf_surface_set_metadata)(a, b, c);
}
void cairo_rectangle(cairo_t* a, double b, double c, double d, double e) {
    return CAIRO(cairo_rectangle)(a, b, c, d, e);
}
void cairo_restore(cairo_t* a) {
    return CAIRO(cairo_restore)(a);
}
void cairo_save(cairo_t* a) {
    return CAIRO(cairo_save)(a);
}
void cairo_scale(cairo_t* a, double b, double c) {
    return CAIRO(cairo_scale)(a, b, c);
}
void cairo_set_dash(cairo_t* a, const double* b, int c, double d) {
    return CAIRO(cairo_set_dash)(a, b, c, d);
}
void cairo_set_font_face(cairo_t* a, cairo_font_face_t* b) {
    return CAIRO(cairo_set_font_face)(a, b);
}
void cairo_set_font_matrix(cairo_t* a, const cairo_matrix_t* b) {
    return CAIRO(cairo_set_font_matrix)(a, b);
}
void cairo_set_line_cap(cairo_t* a, cairo_line_cap_t b) {
    return CAIRO(cairo_set_line_cap)(a, b);
}
void cairo_set_line_width(cairo_t* a, double b) {
    return CAIRO(cairo_set_line_width)(a, b);
}
void cairo_set_source(cairo_t* a, cairo_pattern_t* b) {
    return CAIRO(cairo_set_source)(a, b);
}
void cairo_set_source_rgb(cairo_t* a, double b, double c, double d) {
    return CAIRO(cairo_set_source_rgb)(a, b, c, d);
}
void cairo_set_source_surface(cairo_t* a, cairo_surface_t* b, double c, double d) {
    return CAIRO(cairo_set_source_surface)(a, b, c, d);
}
void cairo_show_glyphs(cairo_t* a, const cairo_glyph_t* b, int c) {
    return CAIRO(cairo_show_glyphs)(a, b, c);
}
void cairo_show_page(cairo_t* a) {
    return CAIRO(cairo_show_page)(a);
}
// An error stays with the context and later drawing on it has no effect, so one check after a run
// of calls is enough.
cairo_status_t cairo_status(cairo_t* a) {
    return CAIRO(cairo_status)(a);
}
const char* cairo_status_to_string(cairo_status_t a) {
    return CAIRO(cairo_status_to_string)(a);
}
void cairo_stroke(cairo_t* a) {
    return CAIRO(cairo_stroke)(a);
}
void cairo_surface_destroy(cairo_surface_t* a) {
    return CAIRO(cairo_surface_destroy)(a);
}
void cairo_surface_finish(cairo_surface_t* a) {
    return CAIRO(cairo_surface_finish)(a);
}
void cairo_surface_mark_dirty(cairo_surface_t* a) {
    return CAIRO(cairo_surface_mark_dirty)(a);
}
cairo_status_t cairo_surface_status(cairo_surface_t* a) {
    return CAIRO(cairo_surface_status)(a);
}
void cairo_translate(cairo_t* a, double b, double c) {
    return CAIRO(cairo_translate)(a, b, c);
}

} // extern "C"
