#pragma once

// FCompression: zlib streams (RFC 1950: header, deflate data, Adler-32) over byte buffers. zlib is
// linked privately into Core; callers see only these functions.

#include "CoreTypes.h"
#include "Containers/Array.h"

struct CORE_API FCompression
{
	// The most bytes a zlib stream of UncompressedSize bytes can take at any level.
	static int64 CompressMemoryBound(int64 UncompressedSize);

	// One pass of deflate over Src into Dest with the default level and the 32 KiB window; Dest
	// is resized to the stream's length. False (Dest emptied) when zlib fails.
	static bool CompressMemory(TArray<uint8>& Dest, const void* Src, int64 SrcSize);

	// One inflate pass over a zlib stream into at most MaxUncompressedSize bytes; Dest gets what
	// was produced. False (Dest emptied) when the stream is damaged or cut short or Src is not a
	// zlib stream; OutbComplete says whether the stream's end (and its checksum) was reached within
	// the limit.
	static bool UncompressMemory(TArray<uint8>& Dest, int64 MaxUncompressedSize, const void* Src, int64 SrcSize, bool* OutbComplete = nullptr);

	// The linked zlib's version string.
	static const char* GetZlibVersion();
};
