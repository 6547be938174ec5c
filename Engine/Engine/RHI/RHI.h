#pragma once

// The graphics adapter the renderer runs on. Headless there is none: the vendor id is 0 and every
// vendor query is false, until a test sets GRHIVendorId to play a machine with that adapter.

#include "CoreTypes.h"

// PCI vendor id of the adapter in use (0x10DE NVIDIA, 0x1002 AMD, 0x8086 Intel; 0: none).
extern ENGINE_API uint32 GRHIVendorId;

ENGINE_API bool IsRHIDeviceNVIDIA();
ENGINE_API bool IsRHIDeviceAMD();
ENGINE_API bool IsRHIDeviceIntel();
