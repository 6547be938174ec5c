#pragma once

// Short strings made to trip text formats up: characters that mean something to ini files, property
// text and paths (operators, comment marks, quotes, brackets, escapes, spaces, line breaks), mixed with
// letters and multi-byte UTF-8. The stream is seeded, so a failing case is named by its seed.

#include "Containers/UnrealString.h"
#include "Math/RandomStream.h"

class FNastyTextGenerator
{
public:
	explicit FNastyTextGenerator(int32 Seed)
		: Stream(Seed)
	{
	}

	// Between MinPieces and MaxPieces pieces of the alphabet (a piece is one character, some of them
	// several bytes long).
	FString Make(int32 MinPieces, int32 MaxPieces) const
	{
		static const TCHAR* const Alphabet[] = {
			TEXT("a"), TEXT("Z"), TEXT("k"), TEXT("0"), TEXT("7"), TEXT("_"), TEXT(" "), TEXT("\t"), TEXT("\n"), TEXT("\r"),
			TEXT("+"), TEXT("-"), TEXT("."), TEXT("!"), TEXT("@"), TEXT("*"), TEXT(";"), TEXT("#"), TEXT("="), TEXT("\""),
			TEXT("'"), TEXT("\\"), TEXT("["), TEXT("]"), TEXT("("), TEXT(")"), TEXT(","), TEXT("/"), TEXT(":"), TEXT("?"),
			TEXT("\u0142"), TEXT("\u20AC"), TEXT("\U0001F600"),
		};
		constexpr int32 NumPieces = int32(sizeof(Alphabet) / sizeof(Alphabet[0]));
		FString Result;
		const int32 Count = Stream.RandRange(MinPieces, MaxPieces);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Result.Append(Alphabet[Stream.RandRange(0, NumPieces - 1)]);
		}
		return Result;
	}

	int32 Range(int32 Min, int32 Max) const { return Stream.RandRange(Min, Max); }

private:
	FRandomStream Stream;
};
