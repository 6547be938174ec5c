#pragma once

// FReplayFrame: one frame of the player's recorded input, and the replay file that holds them.
// File: an int32 count, then per frame two vectors of three doubles, an int32 and a bool word,
// all little endian (56 bytes a frame).

#include "CoreMinimal.h"

class FArchive;

struct FReplayFrame
{
	// The player's movement input of the frame (world space).
	FVector MovementInput = FVector::ZeroVector;
	// The control rotation as (pitch, yaw, roll).
	FVector ControlRotation = FVector::ZeroVector;
	// One bit per action mapping held down, in the input settings' order of action names.
	int32 ActionBits = 0;
	// A jump was asked for this frame.
	bool bJump = false;

	static constexpr int32 SerializedSize = 56;

	bool operator==(const FReplayFrame& Other) const = default;
};

FArchive& operator<<(FArchive& Ar, FReplayFrame& Frame);

namespace ReplayFile
{
// The whole file's bytes for these frames.
TArray<uint8> Write(const TArray<FReplayFrame>& Frames);
// False, with OutFrames empty, when the bytes are not a whole replay: a negative count, more frames
// than the bytes hold (checked before anything is allocated), a bool word other than 0 or 1.
bool Read(const TArray<uint8>& Bytes, TArray<FReplayFrame>& OutFrames);
}
