/*
 * Sets up a fresh world and actor for each test and swaps the global failure tags for test tags,
 * putting the old ones back afterwards. A test usually shapes a class with AbilityClass, grants it
 * with Give and keeps the handle, from which Instance and IsActive look up the spec anew on each
 * call.
 */
#pragma once

// A world with one ability-system actor; ability classes are made at run time on the test
// ability, their definitions shaped per case, as content makes ability blueprints.

#include "AbilityTestTypes.h"
#include "TestWorld.h"

#include "AbilitySystemGlobals.h"
#include "GameplayTagsManager.h"
#include "Templates/Function.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class AbilityTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Actor = World->Spawn<AAbilityTestActor>();
		ASSERT_NE(Actor, nullptr);
		Abilities = Actor->AbilitySystem;
		UAbilitySystemGlobals& Globals = UAbilitySystemGlobals::Get();
		// The order matters: TearDown restores by index, with 0 for cooldown, 1 for cost, 2 for
		// blocked and 3 for missing tags.
		SavedGlobals = {Globals.ActivateFailCooldownTag, Globals.ActivateFailCostTag, Globals.ActivateFailTagsBlockedTag, Globals.ActivateFailTagsMissingTag};
		Globals.ActivateFailCooldownTag = TAG_AbilityTest_Fail_Cooldown;
		Globals.ActivateFailCostTag = TAG_AbilityTest_Fail_Cost;
		Globals.ActivateFailTagsBlockedTag = TAG_AbilityTest_Fail_Blocked;
		Globals.ActivateFailTagsMissingTag = TAG_AbilityTest_Fail_Missing;
	}

	void TearDown() override
	{
		// The world goes first, so the test tags stay in place while its actors are torn down.
		World.Reset();
		UAbilitySystemGlobals& Globals = UAbilitySystemGlobals::Get();
		Globals.ActivateFailCooldownTag = SavedGlobals[0];
		Globals.ActivateFailCostTag = SavedGlobals[1];
		Globals.ActivateFailTagsBlockedTag = SavedGlobals[2];
		Globals.ActivateFailTagsMissingTag = SavedGlobals[3];
	}

	// A registered tag of that name.
	static FGameplayTag Tag(const TCHAR* Name) { return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name)); }
	static FGameplayTagContainer Tags(std::initializer_list<const TCHAR*> Names)
	{
		FGameplayTagContainer Result;
		for (const TCHAR* Name : Names)
		{
			Result.AddTag(Tag(Name));
		}
		return Result;
	}

	// A new ability class whose default object Configure shapes.
	static UClass* AbilityClass(const TFunction<void(UAbilityTestAbility&)>& Configure = nullptr)
	{
		// The counter is shared by all tests in the process and never reset, so no two classes get
		// the same name.
		static int32 Made = 0;
		UClass* Class = UClass::CreateDerivedClass(UAbilityTestAbility::StaticClass(), GetTransientPackage(),
			FName(*FString::Printf(TEXT("GA_AbilityTest%d_C"), ++Made)));
		// Rooting keeps the class from being garbage collected while tests hold it by raw pointer.
		Class->AddToRoot();
		if (Configure)
		{
			// This must happen before the class is granted, as instances take their values from
			// the default object.
			Configure(*Class->GetDefaultObject<UAbilityTestAbility>());
		}
		return Class;
	}

	FGameplayAbilitySpecHandle Give(UClass* Class, int32 InputID = INDEX_NONE)
	{
		return Abilities->GiveAbility(FGameplayAbilitySpec(Class, 1, InputID));
	}

	UAbilityTestAbility* Instance(FGameplayAbilitySpecHandle Handle) const
	{
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		// Null for a handle that is unknown or already cleared, so a test needing an instance
		// after a clear must fetch it beforehand.
		return Spec ? Cast<UAbilityTestAbility>(Spec->GetPrimaryInstance()) : nullptr;
	}

	bool IsActive(FGameplayAbilitySpecHandle Handle) const
	{
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		// A cleared ability counts as inactive, the same as an idle one.
		return Spec && Spec->IsActive();
	}

	TUniquePtr<FTestWorld> World;
	AAbilityTestActor* Actor = nullptr;
	UAbilitySystemComponent* Abilities = nullptr;
	TArray<FGameplayTag> SavedGlobals;
};
