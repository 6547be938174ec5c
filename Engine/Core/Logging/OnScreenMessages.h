#pragma once

// Timed debug lines drawn over the game view. The list is kept here; the engine forwards its
// AddOnScreenDebugMessage to it and whatever draws the view reads GetMessages() each frame.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"

#include <mutex>

struct FOnScreenDebugMessage
{
	// (uint64)-1, i.e. INDEX_NONE, for messages without a key.
	uint64 Key = static_cast<uint64>(INDEX_NONE);
	FString Text;
	FColor DisplayColor = FColor::White;
	float TimeToDisplay = 0.f;
	float TimeRemaining = 0.f;
	FVector2D TextScale = FVector2D(1.0, 1.0);

	bool HasKey() const { return Key != static_cast<uint64>(INDEX_NONE); }
};

class CORE_API FOnScreenDebugMessages
{
public:
	// The game's list.
	static FOnScreenDebugMessages& Get();

	// Key -1 always adds a new line; any other key replaces the line with that key in place,
	// restarting its time. New lines go on top unless bNewerOnTop is false. True when a line was
	// added or a keyed line's text changed (a line posted again every frame is not news, also
	// a single-frame line, of no positive time, posted again right after it ran out).
	bool AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D(1.0, 1.0));
	bool AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D(1.0, 1.0));

	// Ages every line and drops those whose time has run out.
	void Tick(float DeltaSeconds);

	// The lines from top to bottom.
	TArray<FOnScreenDebugMessage> GetMessages() const;
	int32 Num() const;

	void ClearOnScreenDebugMessages();
	// Keyed lines only; -1 names no line.
	void RemoveOnScreenDebugMessage(uint64 Key);
	bool OnScreenDebugMessageExists(uint64 Key) const;

private:
	mutable std::mutex Mutex;
	TArray<FOnScreenDebugMessage> Messages;
	// Keyed single-frame lines that ran out at the last tick: posting one again unchanged is no news.
	TArray<FOnScreenDebugMessage> JustExpired;
};
