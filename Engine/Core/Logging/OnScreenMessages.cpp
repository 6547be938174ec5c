/*
 * Keeps a mutex-guarded list of timed text lines that are added or refreshed by key and aged by
 * Tick. Keyed single-frame lines that run out are remembered in JustExpired until the next Tick,
 * which lets an add tell a repeated line from real news. The mutex is not recursive, so no method
 * here may call another locking one while it holds the guard.
 */
#include "Logging/OnScreenMessages.h"

FOnScreenDebugMessages& FOnScreenDebugMessages::Get()
{
	static FOnScreenDebugMessages Instance;
	return Instance;
}

bool FOnScreenDebugMessages::AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop, const FVector2D& TextScale)
{
	std::lock_guard<std::mutex> Guard(Mutex);
	// Unkeyed lines skip the search, since they all share one key value and would overwrite each
	// other.
	if (Key != static_cast<uint64>(INDEX_NONE))
	{
		for (FOnScreenDebugMessage& Existing : Messages)
		{
			if (Existing.Key == Key)
			{
				// Compared before the text is overwritten, and case-sensitively, so a change from
				// "on" to "ON" counts as news.
				const bool bChanged = !Existing.Text.Equals(DebugMessage, ESearchCase::CaseSensitive);
				Existing.Text = DebugMessage;
				Existing.DisplayColor = DisplayColor;
				Existing.TimeToDisplay = TimeToDisplay;
				Existing.TimeRemaining = TimeToDisplay;
				Existing.TextScale = TextScale;
				return bChanged;
			}
		}
	}

	bool bNews = true;
	if (Key != static_cast<uint64>(INDEX_NONE))
	{
		// A line with key 7 and time 0 is dropped by Tick; posting the same text again adds it
		// back but returns false.
		for (const FOnScreenDebugMessage& Expired : JustExpired)
		{
			if (Expired.Key == Key)
			{
				bNews = !Expired.Text.Equals(DebugMessage, ESearchCase::CaseSensitive);
				break;
			}
		}
	}

	FOnScreenDebugMessage Message;
	Message.Key = Key;
	Message.Text = DebugMessage;
	Message.DisplayColor = DisplayColor;
	Message.TimeToDisplay = TimeToDisplay;
	Message.TimeRemaining = TimeToDisplay;
	Message.TextScale = TextScale;
	if (bNewerOnTop)
	{
		Messages.Insert(std::move(Message), 0);
	}
	else
	{
		Messages.Add(std::move(Message));
	}
	return bNews;
}

// Takes no lock itself, because the call it forwards to does.
bool FOnScreenDebugMessages::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop, const FVector2D& TextScale)
{
	// -1 widens to the unkeyed value, as the engine's two overloads agree.
	return AddOnScreenDebugMessage(static_cast<uint64>(static_cast<int64>(Key)), TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
}

void FOnScreenDebugMessages::Tick(float DeltaSeconds)
{
	std::lock_guard<std::mutex> Guard(Mutex);
	// Cleared first, so an expired line is remembered for one tick only.
	JustExpired.Reset();
	for (FOnScreenDebugMessage& Message : Messages)
	{
		Message.TimeRemaining -= DeltaSeconds;
		// A line shown for 2 seconds is not remembered: posting it again after it ends is news.
		if (Message.TimeRemaining <= 0.f && Message.HasKey() && Message.TimeToDisplay <= 0.f)
		{
			JustExpired.Add(Message);
		}
	}
	Messages.RemoveAll([](const FOnScreenDebugMessage& Message) { return Message.TimeRemaining <= 0.f; });
}

TArray<FOnScreenDebugMessage> FOnScreenDebugMessages::GetMessages() const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	return Messages;
}

int32 FOnScreenDebugMessages::Num() const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	return Messages.Num();
}

void FOnScreenDebugMessages::ClearOnScreenDebugMessages()
{
	std::lock_guard<std::mutex> Guard(Mutex);
	Messages.Empty();
	JustExpired.Empty();
}

void FOnScreenDebugMessages::RemoveOnScreenDebugMessage(uint64 Key)
{
	// Without this return, the unkeyed value would match and remove every unkeyed line.
	if (Key == static_cast<uint64>(INDEX_NONE))
	{
		return;
	}
	std::lock_guard<std::mutex> Guard(Mutex);
	Messages.RemoveAll([Key](const FOnScreenDebugMessage& Message) { return Message.Key == Key; });
	// Forgetting the expired copy too makes the next post under this key count as news.
	JustExpired.RemoveAll([Key](const FOnScreenDebugMessage& Message) { return Message.Key == Key; });
}

bool FOnScreenDebugMessages::OnScreenDebugMessageExists(uint64 Key) const
{
	if (Key == static_cast<uint64>(INDEX_NONE))
	{
		return false;
	}
	std::lock_guard<std::mutex> Guard(Mutex);
	for (const FOnScreenDebugMessage& Message : Messages)
	{
		if (Message.Key == Key)
		{
			return true;
		}
	}
	return false;
}
