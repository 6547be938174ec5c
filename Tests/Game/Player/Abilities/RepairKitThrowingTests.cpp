// The repair kit and throwing abilities on a player with the real ability system, health
// component, weapon holder, thrower and pawn interaction, in frames of 1/64 s.

#include "RepairKitThrowingTestTypes.h"
#include "TestWorld.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameplayEffect.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Player/Abilities/GameplayAbilityRepairKit.h"
#include "Player/Abilities/GameplayAbilityThrowing.h"
#include "Player/FPPHealthComponent.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "Templates/Function.h"
#include "UObject/Package.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

namespace
{
const TCHAR* RepairKitPath = TEXT("/Game/Characters/Player/Abilities/GA_RepairKit.GA_RepairKit_C");
const TCHAR* ThrowingPath = TEXT("/Game/Characters/Player/Abilities/GA_Throwing.GA_Throwing_C");

// Rooted because nothing else is sure to keep a transient cue from garbage collection. Ten seconds
// outlasts every case that plays it (about 2.1 s at most), so a loop that falls silent was stopped
// and did not simply run out.
USoundCue* RepairKitSound(const TCHAR* Name)
{
	USoundCue* Cue = NewObject<USoundCue>(GetTransientPackage(), Name);
	Cue->AddToRoot();
	Cue->Duration = 10.f;
	return Cue;
}

// A class derived from the content blueprint whose default object Configure shapes.
UClass* DerivedFrom(const TCHAR* Path, const TFunction<void(UObject&)>& Configure)
{
	// Counts up across all tests of the process, giving GA_RepairKitThrowingTest1_C, then 2 and so
	// on. The classes stay rooted, so a reused name would collide with one that still exists.
	static int32 Made = 0;
	UClass* Parent = FContentLoader::Get().LoadAsset<UClass>(Path);
	// A blueprint that does not load gives null, and Configure is not called.
	if (!Parent)
	{
		return nullptr;
	}
	UClass* Class = UClass::CreateDerivedClass(Parent, GetTransientPackage(), FName(*FString::Printf(TEXT("GA_RepairKitThrowingTest%d_C"), ++Made)));
	Class->AddToRoot();
	// The default object is shaped before the class is granted, because the ability instance takes
	// its values from it when it is created. Configure runs only during this call, so callers may
	// capture locals by reference.
	Configure(*Class->GetDefaultObject());
	return Class;
}
}

namespace RepairKitThrowingTestsPrivate
{
class FRepairKitThrowingTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ARepairKitThrowingTestGameMode::StaticClass();
		Options.FrameSeconds = 1.0 / 64.0;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController() ? Cast<ARepairKitThrowingTestPlayer>(World->GetPlayerController()->GetPawn()) : nullptr;
		ASSERT_NE(Player, nullptr);
		Abilities = Player->AbilitySystemComponent;
		Health = Player->HealthComponent;
		ASSERT_TRUE(Abilities && Health);
		// With a maximum of 100, health points and percentages are the same number, which the case
		// tables rely on.
		Health->MaxHealth = 100.f;
		Health->Health = 100.f;
	}

	// Destroys the world, after which Player, Abilities and Health dangle; nothing may use them
	// past this point.
	void TearDown() override { World.Reset(); }

	// Grants the class at level 1 with no input bound, then looks the spec up by its handle, since
	// the one passed in is only a temporary. Null means there is no spec or it has no instance.
	UGameplayAbility* Give(UClass* Class)
	{
		const FGameplayAbilitySpecHandle Handle = Abilities->GiveAbility(FGameplayAbilitySpec(Class, 1, INDEX_NONE));
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		return Spec ? Spec->GetPrimaryInstance() : nullptr;
	}

	// True when at least one granted ability with the tag starts. An ability left over from an
	// earlier case would match as well, so the loops clear all abilities between cases.
	bool ActivateByTag(const FGameplayTag& Tag) { return Abilities->TryActivateAbilitiesByTag(FGameplayTagContainer(Tag)); }

	// Counts every recorded play of the cue, not just those still sounding, so tests compare
	// against a count taken beforehand. Without an audio device the loop runs over an empty array
	// and the result is 0.
	int32 PlaysOf(const USoundBase* Cue) const
	{
		const FAudioDevice* Audio = FAudioDevice::FindForWorld(World->GetWorld());
		int32 Plays = 0;
		for (const FAudioPlayedSound& Played : Audio ? Audio->GetPlayedSounds() : TArray<FAudioPlayedSound>())
		{
			Plays += Played.Sound == Cue ? 1 : 0;
		}
		return Plays;
	}

	TUniquePtr<FTestWorld> World;
	ARepairKitThrowingTestPlayer* Player = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	UFPPHealthComponent* Health = nullptr;
};
} // namespace RepairKitThrowingTestsPrivate

using namespace RepairKitThrowingTestsPrivate;

TEST_F(FRepairKitThrowingTest, TheRepairKitIsRefusedAtFullHealthAndWithoutAmountOrDuration)
{
	struct FCase
	{
		const TCHAR* Name;
		float Health;
		float Amount;
		float Duration;
		bool bActivates;
	};
	// Each refused row breaks a single condition. "no duration", for example, has health 50 of 100
	// and an amount of 50, so only the duration of 0 can be the reason.
	const FCase Cases[] = {
		{TEXT("full health"), 100.f, 50.f, 4.f, false},
		{TEXT("99 %"), 99.f, 50.f, 4.f, true},
		{TEXT("no duration"), 50.f, 50.f, 0.f, false},
		{TEXT("nothing to restore"), 50.f, 0.f, 4.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = DerivedFrom(RepairKitPath, [&Case](UObject& Default)
		{
			UGameplayAbilityRepairKit& Kit = static_cast<UGameplayAbilityRepairKit&>(Default);
			Kit.HealthToRegen = Case.Amount;
			Kit.HealingDuration = Case.Duration;
		});
		ASSERT_NE(Class, nullptr) << "the content blueprint loads";
		UGameplayAbility* Kit = Give(Class);
		ASSERT_NE(Kit, nullptr);
		// Set after the grant and right before the activation, so the check sees exactly this
		// value.
		Health->Health = Case.Health;
		EXPECT_EQ(ActivateByTag(TAG_Ability_RepairKit_Ability), Case.bActivates) << "activated by its tag";
		EXPECT_EQ(Kit->IsActive(), Case.bActivates);
		// The next case must find only its own kit under the tag, and must not start with the
		// healing that an activated kit began here.
		Abilities->ClearAllAbilities();
		Health->HealingFinished();
	}
}

TEST_F(FRepairKitThrowingTest, TheRepairKitHealsOverItsDurationOrEndsAtFullHealthWithItsSounds)
{
	USoundCue* Loop = RepairKitSound(TEXT("RepairLoop"));
	USoundCue* End = RepairKitSound(TEXT("RepairEnd"));
	struct FCase
	{
		const TCHAR* Name;
		float StartHealth;
		float Amount;
		float EndHealth;
		// Seconds after activation around which the kit ends: the test looks 0.1 s before and 0.1
		// s after. From 90 at 50 per second the missing 10 points take 0.2 s, which lies between
		// the looks at 0.15 and 0.35; the full second is looked at around 0.9 and 1.1.
		double EndsWithin;
	};
	// 20 over a second from 50 runs its whole duration; 50 from 90 is cut short at full health.
	const FCase Cases[] = {
		{TEXT("the whole duration"), 50.f, 20.f, 70.f, 1.0},
		{TEXT("full health first"), 90.f, 50.f, 100.f, 0.25},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = DerivedFrom(RepairKitPath, [&Case, Loop, End](UObject& Default)
		{
			UGameplayAbilityRepairKit& Kit = static_cast<UGameplayAbilityRepairKit&>(Default);
			Kit.HealthToRegen = Case.Amount;
			Kit.HealingDuration = 1.f;
			Kit.StartAndLoopHealSound = Loop;
			Kit.EndHealSound = End;
		});
		UGameplayAbility* Kit = Give(Class);
		ASSERT_NE(Kit, nullptr);
		Health->Health = Case.StartHealth;
		// Both cases share the cues and the world, so plays from the first are still counted in
		// the second.
		const int32 LoopsBefore = PlaysOf(Loop);
		const int32 EndsBefore = PlaysOf(End);
		ASSERT_TRUE(ActivateByTag(TAG_Ability_RepairKit_Ability));
		EXPECT_TRUE(Health->IsHealing());
		EXPECT_EQ(PlaysOf(Loop), LoopsBefore + 1);
		World->AdvanceSeconds(Case.EndsWithin - 0.1);
		EXPECT_TRUE(Kit->IsActive());
		EXPECT_EQ(PlaysOf(End), EndsBefore);
		World->AdvanceSeconds(0.2);
		EXPECT_FALSE(Kit->IsActive());
		EXPECT_FALSE(Health->IsHealing());
		// The tolerance covers healing that arrives in frames: at 20 per second, one frame of 1/64
		// s is worth about 0.31 points.
		EXPECT_NEAR(Health->Health, Case.EndHealth, 0.5f);
		EXPECT_EQ(PlaysOf(End), EndsBefore + 1) << "the end sound once per use";
		const FAudioDevice* Audio = FAudioDevice::FindForWorld(World->GetWorld());
		for (const UAudioComponent* Active : Audio->GetActiveComponents())
		{
			EXPECT_NE(Active->Sound, Loop) << "the loop stops with the healing";
		}
		// Another second gives a repeated end sound the time to show up.
		World->AdvanceSeconds(1.0);
		EXPECT_EQ(PlaysOf(End), EndsBefore + 1);
		Abilities->ClearAllAbilities();
	}
}

TEST_F(FRepairKitThrowingTest, ThrowingNeedsAReceiverCandidateAndEndsWithItsSequence)
{
	UClass* Class = FContentLoader::Get().LoadAsset<UClass>(ThrowingPath);
	ASSERT_NE(Class, nullptr);
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Game/Characters/Player/Abilities/GA_Throwing")).IsEmpty());
	UGameplayAbility* Throwing = Give(Class);
	ASSERT_NE(Throwing, nullptr);
	UFPPPawnInteractionComponent* Interaction = Player->PawnInteractionComponent;
	ASSERT_NE(Interaction, nullptr);

	// Aiming at nothing, then at an interactive object that is not a receiver.
	EXPECT_FALSE(ActivateByTag(TAG_Ability_Throwing_Ability));
	// A plain actor with an interactive component of the base type: a valid candidate for
	// interaction, but not the receiver type that throwing asks for.
	AActor* Door = World->Spawn<AActor>();
	UInteractiveComponent* Handle = NewObject<UInteractiveComponent>(Door, TEXT("Handle"));
	Handle->RegisterComponent();
	// The candidate is written directly instead of being found by aiming. No world step comes
	// between this and the activation, so the ability sees this very value.
	Interaction->CurrentInteractionCandidate = Handle;
	EXPECT_FALSE(ActivateByTag(TAG_Ability_Throwing_Ability)) << "not a throwing receiver";

	ARepairKitThrowingTestCrate* First = World->Spawn<ARepairKitThrowingTestCrate>();
	ARepairKitThrowingTestCrate* Second = World->Spawn<ARepairKitThrowingTestCrate>();
	ASSERT_TRUE(First && Second);
	Interaction->CurrentInteractionCandidate = First->Receiver;
	ASSERT_TRUE(ActivateByTag(TAG_Ability_Throwing_Ability));
	EXPECT_TRUE(Throwing->IsActive()) << "lasts while the throw runs";
	// Four frames, 0.0625 s, show that the ability waits for the sequence and does not end on its
	// next tick.
	World->Step(4);
	EXPECT_TRUE(Throwing->IsActive());
	// The test raises the receiver's event itself, so the end of the throw does not depend on an
	// animation or on physics.
	First->Receiver->OnSequenceEnded.Broadcast();
	EXPECT_FALSE(Throwing->IsActive()) << "the thrown object's sequence ended it";
	EXPECT_FALSE(First->Receiver->OnSequenceEnded.IsBound()) << "and it let go of the sequence";

	// The same ability instance now throws a second crate. A binding left on the first would let
	// its broadcast end this throw too early.
	Interaction->CurrentInteractionCandidate = Second->Receiver;
	ASSERT_TRUE(ActivateByTag(TAG_Ability_Throwing_Ability));
	First->Receiver->OnSequenceEnded.Broadcast();
	EXPECT_TRUE(Throwing->IsActive()) << "an old target no longer ends it";
	Second->Receiver->OnSequenceEnded.Broadcast();
	EXPECT_FALSE(Throwing->IsActive());
}
