// Win16 hands procedures around as FARPROC; void (*)() converts to and from any of them.
#pragma once

template <class To, class From> To CastProc(From proc) {
    return reinterpret_cast<To>(reinterpret_cast<void (*)()>(proc));
}
