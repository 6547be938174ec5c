#pragma once

// The calls a suite's recording classes write down, as "Event(arguments)", counted by exact text.

#include "CoreMinimal.h"

inline int32 CountCalls(const TArray<FString>& Calls, const FString& Call)
{
	int32 Count = 0;
	for (const FString& Each : Calls)
	{
		Count += Each == Call ? 1 : 0;
	}
	return Count;
}
