#pragma once
// Whether this build can start threads. A browser page built without shared memory (it must
// play on hosts that do not isolate it) cannot: the services that run a worker elsewhere do
// the worker's job on the calling thread instead, in the same order.
namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace engine
