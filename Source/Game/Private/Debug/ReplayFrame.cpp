/*
 * Turns recorded input frames into bytes and back through one operator for both directions, so the
 * field order of writing and reading cannot drift apart.
 */
#include "Debug/ReplayFrame.h"

#include "Serialization/ArchiveMath.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"

FArchive& operator<<(FArchive& Ar, FReplayFrame& Frame)
{
	Ar << Frame.MovementInput;
	Ar << Frame.ControlRotation;
	Ar << Frame.ActionBits;
	Ar << Frame.bJump;
	return Ar;
}

namespace ReplayFile
{
TArray<uint8> Write(const TArray<FReplayFrame>& Frames)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	int32 Count = Frames.Num();
	Writer << Count;
	// Each frame is copied because the operator takes a non-const reference, which a const array
	// cannot give.
	for (FReplayFrame Frame : Frames)
	{
		Writer << Frame;
	}
	return Bytes;
}

bool Read(const TArray<uint8>& Bytes, TArray<FReplayFrame>& OutFrames)
{
	OutFrames.Reset();
	FMemoryReader Reader(Bytes);
	int32 Count = 0;
	Reader << Count;
	// The check comes before Reserve: a count of 3 needs 168 more bytes.
	if (Reader.IsError() || !Reader.IsLoadCountSafe(Count, FReplayFrame::SerializedSize, sizeof(FReplayFrame), TEXT("replay frames")))
	{
		return false;
	}
	OutFrames.Reserve(Count);
	for (int32 Index = 0; Index < Count && !Reader.IsError(); ++Index)
	{
		Reader << OutFrames.AddDefaulted_GetRef();
	}
	// Drops frames read before the failure.
	if (Reader.IsError())
	{
		OutFrames.Reset();
		return false;
	}
	return true;
}
}
