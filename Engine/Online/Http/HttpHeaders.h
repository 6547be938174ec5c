#pragma once

// Header names and values in the order they were set; names compare without case.

#include "CoreMinimal.h"

struct FHttpHeaders
{
	TArray<TPair<FString, FString>> Pairs;

	const FString* Find(const FString& Name) const
	{
		for (const TPair<FString, FString>& Pair : Pairs)
		{
			if (Pair.Key.Equals(Name, ESearchCase::IgnoreCase))
			{
				return &Pair.Value;
			}
		}
		return nullptr;
	}

	FString Get(const FString& Name) const
	{
		const FString* Value = Find(Name);
		return Value ? *Value : FString();
	}

	void Set(const FString& Name, const FString& Value)
	{
		if (FString* Existing = const_cast<FString*>(Find(Name)))
		{
			*Existing = Value;
		}
		else
		{
			Pairs.Add(TPair<FString, FString>(Name, Value));
		}
	}

	// A repeated header joins its values with ", ", the way HTTP allows a list to be split.
	void Append(const FString& Name, const FString& Value)
	{
		if (FString* Existing = const_cast<FString*>(Find(Name)))
		{
			if (!Existing->IsEmpty())
			{
				Existing->Append(TEXT(", "));
			}
			Existing->Append(Value);
		}
		else
		{
			Pairs.Add(TPair<FString, FString>(Name, Value));
		}
	}

	TArray<FString> ToLines() const
	{
		TArray<FString> Lines;
		Lines.Reserve(Pairs.Num());
		for (const TPair<FString, FString>& Pair : Pairs)
		{
			Lines.Add(Pair.Key + TEXT(": ") + Pair.Value);
		}
		return Lines;
	}
};
