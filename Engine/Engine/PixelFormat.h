#pragma once

// Pixel formats a texture or render target can be made in.

#include "CoreTypes.h"

enum EPixelFormat : uint8
{
	PF_Unknown,
	PF_A32B32G32R32F,
	PF_B8G8R8A8,
	PF_G8,
	PF_FloatRGBA,
	PF_R8G8B8A8,
	PF_R32_FLOAT,
	PF_G16R16F,
	PF_R16F,
	PF_A2B10G10R10,
	PF_MAX,
};

// Formats of eight bits or fewer per channel: their stored values are rounded to steps of 1/255
// and clamped to 0..1.
inline bool IsEightBitPixelFormat(EPixelFormat Format)
{
	return Format == PF_B8G8R8A8 || Format == PF_G8 || Format == PF_R8G8B8A8;
}
