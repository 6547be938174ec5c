#include "Misc/CommandLine.h"

#include "Misc/CString.h"

#include <mutex>

namespace CommandLinePrivate
{
	struct FState
	{
		std::mutex Mutex;
		FString Line;
		bool bInitialized = false;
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
	State.Line = NewCommandLine != nullptr ? NewCommandLine : TEXT("");
	State.bInitialized = true;
	return true;
}

const TCHAR* FCommandLine::Get()
{
	CommandLinePrivate::FState& State = CommandLinePrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	return *State.Line;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	if (AppendString == nullptr || *AppendString == 0)
	{
		return;
	}
	CommandLinePrivate::FState& State = CommandLinePrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	if (!State.Line.IsEmpty() && !FChar::IsWhitespace(State.Line[State.Line.Len() - 1]) && !FChar::IsWhitespace(*AppendString))
	{
		State.Line.AppendChar(TEXT(' '));
	}
	State.Line.Append(AppendString);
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
