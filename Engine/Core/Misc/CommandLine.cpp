/*
 * Holds the process-wide command line behind one mutex and hands out raw pointers to its text. Set
 * and Append both end in FState::Replace, which moves the current string to the Retired list and
 * installs a new one, so a pointer from Get outlives later changes. BuildFromArgV touches none of
 * this state; it turns an argument array into one line that a caller can pass to Set.
 */
#include "Misc/CommandLine.h"

#include "Misc/CString.h"

#include <memory>
#include <mutex>
#include <vector>

namespace CommandLinePrivate
{
	// A line once handed out by Get is never changed or freed, so another thread may Set meanwhile:
	// each change makes a new line and keeps the old one (command lines are short and rarely change).
	struct FState
	{
		std::mutex Mutex;
		std::unique_ptr<FString> Line = std::make_unique<FString>();
		std::vector<std::unique_ptr<FString>> Retired;
		bool bInitialized = false;

		// Caller holds Mutex.
		void Replace(FString&& NewLine)
		{
			Retired.push_back(std::move(Line));
			Line = std::make_unique<FString>(std::move(NewLine));
		}
	};

	FState& GetState()
	{
		static FState State;
		return State;
	}

	bool HasWhitespace(const TCHAR* Text)
	{
		for (; *Text != 0; ++Text)
		{
			if (FChar::IsWhitespace(*Text))
			{
				return true;
			}
		}
		return false;
	}
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	CommandLinePrivate::FState& State = CommandLinePrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	State.Replace(FString(NewCommandLine != nullptr ? NewCommandLine : TEXT("")));
	State.bInitialized = true;
	return true;
}

const TCHAR* FCommandLine::Get()
{
	CommandLinePrivate::FState& State = CommandLinePrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	return **State.Line;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	// Returns before bInitialized is touched, so appending nothing does not count as initializing.
	if (AppendString == nullptr || *AppendString == 0)
	{
		return;
	}
	CommandLinePrivate::FState& State = CommandLinePrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	FString NewLine = *State.Line;
	// "-a" plus "-b" gives "-a -b"; "-a " plus "-b" gets no second space.
	if (!NewLine.IsEmpty() && !FChar::IsWhitespace(NewLine[NewLine.Len() - 1]) && !FChar::IsWhitespace(*AppendString))
	{
		NewLine.AppendChar(TEXT(' '));
	}
	NewLine.Append(AppendString);
	State.Replace(MoveTemp(NewLine));
	State.bInitialized = true;
}

bool FCommandLine::IsInitialized()
{
	CommandLinePrivate::FState& State = CommandLinePrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	return State.bInitialized;
}

FString FCommandLine::BuildFromArgV(const TCHAR* Prefix, int32 ArgC, TCHAR** ArgV, const TCHAR* Suffix)
{
	FString Result;
	if (Prefix != nullptr)
	{
		Result.Append(Prefix);
	}
	// Starts at 1 because ArgV[0] is the program's own path by convention.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const TCHAR* Arg = ArgV[Index];
		if (Arg == nullptr)
		{
			continue;
		}
		if (!Result.IsEmpty())
		{
			Result.AppendChar(TEXT(' '));
		}
		if (!CommandLinePrivate::HasWhitespace(Arg))
		{
			Result.Append(Arg);
			continue;
		}
		// "-Key=a b" becomes -Key="a b" so FParse::Value reads the whole value; other words get quoted whole.
		const TCHAR* Equals = FCString::Strchr(Arg, TEXT('='));
		if (Equals != nullptr && Equals[1] != TEXT('"'))
		{
			// The count includes the '=': for -Key=a b, Equals - Arg is 4, so the five characters
			// "-Key=" are copied before the opening quote.
			Result.Append(Arg, int32(Equals - Arg) + 1);
			Result.AppendChar(TEXT('"'));
			Result.Append(Equals + 1);
			Result.AppendChar(TEXT('"'));
		}
		else
		{
			Result.AppendChar(TEXT('"'));
			Result.Append(Arg);
			Result.AppendChar(TEXT('"'));
		}
	}
	if (Suffix != nullptr && *Suffix != 0)
	{
		if (!Result.IsEmpty())
		{
			Result.AppendChar(TEXT(' '));
		}
		Result.Append(Suffix);
	}
	return Result;
}
