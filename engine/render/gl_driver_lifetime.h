#pragma once
// The GL driver's libraries stay loaded until the process ends once a context exists, in
// sanitizer builds: memory the driver keeps until exit is reported by the leak checker, and
// only a driver still loaded at exit can be named in that report (and so suppressed by
// tools/lsan.supp). Elsewhere this does nothing.

namespace engine {

/// Call with a GL context current, after the driver has been loaded.
void KeepGlDriverLoaded();

}  // namespace engine
