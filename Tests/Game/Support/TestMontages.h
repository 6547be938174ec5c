#pragma once

// Montages made in code, one per name for the whole program: a name always has the same length,
// so the weapons, idle sets and snap rules that keep a montage see the same object in every test.

#include "CoreMinimal.h"
#include "Animation/AnimMontage.h"
#include "TestAnimationAssets.h"

inline UAnimMontage* CachedTestMontage(const TCHAR* Name, float Seconds, FName SlotName = NAME_None)
{
	static TMap<FString, UAnimMontage*> Made;
	if (UAnimMontage** Found = Made.Find(Name))
	{
		return *Found;
	}
	return Made.Add(Name, MakeTestMontage(Seconds, 0.f, FName(Name), SlotName));
}
