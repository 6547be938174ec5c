#pragma once

// Checksums over bytes and the case-insensitive string hash that keys the story scripts.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct CORE_API FCrc
{
	/**
	 * The standard CRC-32 (reflected polynomial 0xEDB88320, inverted before and after). CRC chains
	 * blocks: the result of one call is the start value of the next.
	 */
	static uint32 MemCrc32(const void* Data, int32 Length, uint32 CRC = 0);

	/**
	 * The old case-insensitive string hash the story export keys its scripts with: over the UTF-16
	 * units of the text, only 'a'-'z' folded to upper case, low byte then high byte of each unit,
	 * fed through the most-significant-bit-first table of 0x04C11DB7 with the reflected update and
	 * no inversion. Kept bit for bit, because the keys are compiled into the game.
	 */
	static uint32 Strihash_DEPRECATED(const TCHAR* Data);
	static uint32 Strihash_DEPRECATED(const FString& Data);
};
