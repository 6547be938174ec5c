// Includes one third-party header, named by the probe target, from one module's point of view.

#include CS_PROBE_HEADER
