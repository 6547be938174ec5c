#include "Misc/Compression.h"

#include <zlib.h>

#include <limits>

int64 FCompression::CompressMemoryBound(int64 UncompressedSize)
{
	// compressBound takes uLong; the stream's overhead grows with every 16 KiB stored block.
	return static_cast<int64>(compressBound(static_cast<uLong>(UncompressedSize)));
}

bool FCompression::CompressMemory(TArray<uint8>& Dest, const void* Src, int64 SrcSize)
{
	Dest.Reset();
	if (SrcSize < 0 || static_cast<uint64>(SrcSize) > std::numeric_limits<int32>::max())
	{
		return false;
	}
	z_stream Stream{};
	if (deflateInit(&Stream, Z_DEFAULT_COMPRESSION) != Z_OK)
	{
		return false;
	}
	const int64 Bound = static_cast<int64>(deflateBound(&Stream, static_cast<uLong>(SrcSize)));
	if (Bound > std::numeric_limits<int32>::max())
	{
		deflateEnd(&Stream);
		return false;
	}
	Dest.SetNumUninitialized(static_cast<int32>(Bound));
	Stream.next_in = static_cast<Bytef*>(const_cast<void*>(Src));
	Stream.avail_in = static_cast<uInt>(SrcSize);
	Stream.next_out = Dest.GetData();
	Stream.avail_out = static_cast<uInt>(Bound);
	const int Result = deflate(&Stream, Z_FINISH);
	const int64 Produced = static_cast<int64>(Stream.total_out);
	deflateEnd(&Stream);
	if (Result != Z_STREAM_END)
	{
		Dest.Reset();
		return false;
	}
	Dest.SetNum(static_cast<int32>(Produced), EAllowShrinking::No);
	return true;
}

bool FCompression::UncompressMemory(TArray<uint8>& Dest, int64 MaxUncompressedSize, const void* Src, int64 SrcSize, bool* OutbComplete)
{
	Dest.Reset();
	if (OutbComplete)
	{
		*OutbComplete = false;
	}
	if (SrcSize < 0 || MaxUncompressedSize < 0 || static_cast<uint64>(SrcSize) > std::numeric_limits<int32>::max()
		|| static_cast<uint64>(MaxUncompressedSize) > std::numeric_limits<int32>::max())
	{
		return false;
	}
	z_stream Stream{};
	if (inflateInit2(&Stream, MAX_WBITS) != Z_OK)
	{
		return false;
	}
	Dest.SetNumUninitialized(static_cast<int32>(MaxUncompressedSize));
	// zlib refuses a null output even when no output is wanted (an empty stream).
	Bytef EmptyOutput = 0;
	Stream.next_in = static_cast<Bytef*>(const_cast<void*>(Src));
	Stream.avail_in = static_cast<uInt>(SrcSize);
	Stream.next_out = MaxUncompressedSize > 0 ? Dest.GetData() : &EmptyOutput;
	Stream.avail_out = static_cast<uInt>(MaxUncompressedSize);
	const int Result = inflate(&Stream, Z_FINISH);
	const int64 Produced = static_cast<int64>(Stream.total_out);
	inflateEnd(&Stream);
	// Z_BUF_ERROR with a full buffer and input left means the stream goes on past the limit: what
	// came is kept. With no input left the stream itself was cut short.
	const bool bComplete = Result == Z_STREAM_END;
	const bool bCutAtLimit = Result == Z_BUF_ERROR && Stream.avail_out == 0 && Stream.avail_in > 0;
	if (!bComplete && !bCutAtLimit)
	{
		Dest.Reset();
		return false;
	}
	Dest.SetNum(static_cast<int32>(Produced), EAllowShrinking::No);
	if (OutbComplete)
	{
		*OutbComplete = bComplete;
	}
	return true;
}

const char* FCompression::GetZlibVersion()
{
	return zlibVersion();
}
