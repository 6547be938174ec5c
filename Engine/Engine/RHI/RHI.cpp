/*
 * Each query compares one writable global with a fixed PCI vendor id.
 */
#include "RHI/RHI.h"

uint32 GRHIVendorId = 0;

bool IsRHIDeviceNVIDIA()
{
	return GRHIVendorId == 0x10DE;
}

bool IsRHIDeviceAMD()
{
	return GRHIVendorId == 0x1002;
}

bool IsRHIDeviceIntel()
{
	return GRHIVendorId == 0x8086;
}
