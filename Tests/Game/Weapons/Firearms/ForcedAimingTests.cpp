// The AI controller's forced-aiming record on an AI pawn with two weapon holders, each paired with
// a look-at component and holding an AI rifle: the first tick's clear, time limits, look-at
// requests ignored while fake shooting, weapons taken over and given back, precise entries (shots,
// delays, perfect aim, a repeated request, pending removals), GetShootTarget and pausing.

#include "AI/BaseAIController.h"
#include "AI/IdleLookAtData.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "FirearmsTestFixture.h"
#include "Weapons/Firearms/AIRifle.h"

namespace ForcedAimingTestsPrivate
{
class FForcedAimingTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		Holder = World->Spawn<AFirearmsTestAIHolder>(AFirearmsTestAIHolder::StaticClass(), FTransform(FVector(0.0, 2000.0, 100.0)));
		ASSERT_NE(Holder, nullptr);
		AI = Cast<ABaseAIController>(Holder->GetController());
		ASSERT_NE(AI, nullptr);
		Second = NewObject<UAIWeaponComponent>(Holder, TEXT("SecondGun"));
		Second->WeaponAttachPoint = FirearmsTest::HandSocket;
		Second->RegisterComponent();
		for (UWeaponComponent* Gun : {static_cast<UWeaponComponent*>(Holder->Weapons.Get()), static_cast<UWeaponComponent*>(Second)})
		{
			ULookAtComponent* LookAt = NewObject<ULookAtComponent>(Holder);
			LookAt->RegisterComponent();
			LookAt->LookAtControlScheme = EGameplaySystemControlScheme::AI;
			LookAt->RotationInPlaceBehavior = ERotationInPlaceBehavior::FocusOnTarget;
			Gun->SetAssociatedLookAtComponent(LookAt);
			Gun->WeaponControlScheme = EGameplaySystemControlScheme::AI;
			AFirearmsTestAIRifle* Rifle = GiveRifle<AFirearmsTestAIRifle>(Gun);
			ASSERT_NE(Rifle, nullptr);
			Rifle->AIWeaponConfig.ShootingTypeEnum = EShootingType::VE_Automatic;
			Rifles.Add(Rifle);
			Guns.Add(Gun);
		}
		Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(1500.0, 2000.0, 100.0)));
		ASSERT_NE(Target, nullptr);
		Record().OnCleared.AddLambda([this] { ++Cleared; });
		Record().OnShootingActive.AddLambda([this](bool bActive) { Active.Add(bActive); });
	}

	FIdleLookAtData& Record() { return AI->GetIdleLookAtData(); }

	// The state a gun and its look-at were in before any request.
	void ExpectOwnSettings(int32 Index, const TCHAR* When)
	{
		EXPECT_EQ(Guns[Index]->WeaponControlScheme, EGameplaySystemControlScheme::AI) << When;
		EXPECT_EQ(Guns[Index]->GetAssociatedLookAtComponent()->LookAtControlScheme, EGameplaySystemControlScheme::AI) << When;
		EXPECT_EQ(Guns[Index]->GetAssociatedLookAtComponent()->RotationInPlaceBehavior, ERotationInPlaceBehavior::FocusOnTarget) << When;
		EXPECT_EQ(Rifles[Index]->AIWeaponConfig.ShootingTypeEnum, EShootingType::VE_Automatic) << When;
		EXPECT_FALSE(Rifles[Index]->bHasPerfectAim) << When;
	}

	AFirearmsTestAIHolder* Holder = nullptr;
	ABaseAIController* AI = nullptr;
	UAIWeaponComponent* Second = nullptr;
	TArray<UWeaponComponent*> Guns;
	TArray<AFirearmsTestAIRifle*> Rifles;
	AFirearmsTestTarget* Target = nullptr;
	int32 Cleared = 0;
	TArray<bool> Active;
};
} // namespace ForcedAimingTestsPrivate

using namespace ForcedAimingTestsPrivate;

TEST_F(FForcedAimingTest, TheFirstTickClearsTheFreshRecordOnceAndTimesRunOutOrNever)
{
	// The controller ticked while the world started: its record was cleared once, for good.
	EXPECT_EQ(Record().TimeLeft, -1.f);
	World->Step(3);
	EXPECT_EQ(Cleared, 0) << "nothing runs out any more";

	struct FCase
	{
		float Time;
		float After;
		bool bCleared;
	};
	const FCase Cases[] = {{-1.f, 5.f, false}, {0.f, 0.01f, true}, {0.5f, 0.4f, false}, {0.5f, 0.6f, true}};
	for (const FCase& Case : Cases)
	{
		Cleared = 0;
		AI->SetFakeShootTarget(Target, Case.Time);
		Record().Tick(Case.After);
		EXPECT_EQ(Cleared > 0, Case.bCleared) << Case.Time << " s after " << Case.After;
		EXPECT_EQ(Record().RequestState == EIdleLookAtRequestState::Cleared, Case.bCleared) << Case.Time << " s after " << Case.After;
		AI->ClearIdleLookAtData();
	}
}

TEST_F(FForcedAimingTest, ALookAtRequestIsIgnoredWhileFakeShootingAndAimsOtherwise)
{
	AI->SetFakeShootLocation(FVector(100.0, 0.0, 0.0), true, -1.f);
	EXPECT_EQ(Record().AimMode, EIdleLookAtAimMode::PawnSpaceLocation);
	EXPECT_TRUE(Record().GetFakeShootLocation().Equals(Holder->GetActorLocation() + FVector(100.0, 0.0, 0.0), 1e-3)) << "in the pawn's space";
	AI->SetLookAtLocation(FVector(1.0, 2.0, 3.0), 4.f);
	EXPECT_EQ(Record().RequestState, EIdleLookAtRequestState::FakeShooting) << "ignored";
	EXPECT_EQ(Record().AimMode, EIdleLookAtAimMode::PawnSpaceLocation);

	// Stopped without reset: a forced look-at stays, and now takes requests.
	AI->StopFakeShooting(false);
	EXPECT_EQ(Record().RequestState, EIdleLookAtRequestState::ForcedLookAt);
	EXPECT_EQ(Active, (TArray<bool>{true, false}));
	AI->SetLookAtTarget(Target, 2.f);
	EXPECT_EQ(Record().AimMode, EIdleLookAtAimMode::Target);
	EXPECT_TRUE(Record().GetFakeShootLocation().Equals(UPawnFunctionLibrary::GetTargetPoint(Target, Holder, true), 1e-3));
	Target->Destroy();
	EXPECT_EQ(Record().GetFakeShootLocation(), FVector::ZeroVector) << "a gone target gives nothing";
	AI->ClearIdleLookAtData();
	EXPECT_EQ(Record().GetFakeShootLocation(), FVector::ZeroVector);
}

TEST_F(FForcedAimingTest, TimedRequestsTakeTheWeaponsOverAndGiveBackWhatTheyHad)
{
	AI->SetFakeShootTarget(Target, -1.f, nullptr, EShootingType::VE_BurstTime);
	EXPECT_EQ(Active, (TArray<bool>{true}));
	for (int32 Index = 0; Index < 2; ++Index)
	{
		EXPECT_EQ(Guns[Index]->WeaponControlScheme, EGameplaySystemControlScheme::Scripts);
		EXPECT_EQ(Guns[Index]->GetAssociatedLookAtComponent()->LookAtControlScheme, EGameplaySystemControlScheme::Scripts);
		EXPECT_EQ(Guns[Index]->GetAssociatedLookAtComponent()->RotationInPlaceBehavior, ERotationInPlaceBehavior::Default);
		EXPECT_EQ(Rifles[Index]->AIWeaponConfig.ShootingTypeEnum, EShootingType::VE_BurstTime);
	}
	// A gun-offset request for one gun: offset only, its own type kept; no second announcement.
	AI->SetFakeShootWithGunOffset(FRotator(0.0, 20.0, 0.0), -1.f, Guns[1], false, EShootingType::VE_NotDefined);
	EXPECT_EQ(Active.Num(), 1);
	EXPECT_EQ(Guns[1]->GetAssociatedLookAtComponent()->RotationInPlaceBehavior, ERotationInPlaceBehavior::OffsetOnly);
	EXPECT_FALSE(Record().bWaitForLookAt);

	// A gun still shooting is told to stop when the request ends.
	Guns[0]->StartShooting();
	ASSERT_TRUE(Guns[0]->IsShooting());
	AI->StopFakeShooting(true);
	EXPECT_EQ(Record().RequestState, EIdleLookAtRequestState::Cleared);
	EXPECT_FALSE(Record().bGunOffsetMode);
	EXPECT_TRUE(Record().SavedWeaponSettings.IsEmpty());
	EXPECT_EQ(Cleared, 1);
	// The gun-offset save of gun 1 was made while it was under the scripts, so that is what it gets.
	EXPECT_EQ(Guns[1]->WeaponControlScheme, EGameplaySystemControlScheme::Scripts);
	EXPECT_EQ(Guns[0]->WeaponControlScheme, EGameplaySystemControlScheme::AI);
	EXPECT_EQ(Rifles[0]->AIWeaponConfig.ShootingTypeEnum, EShootingType::VE_Automatic);
	World->Step(2);
	EXPECT_FALSE(Rifles[0]->IsShooting() && !Rifles[0]->bStopRequested) << "told to stop";
}

TEST_F(FForcedAimingTest, PreciseEntriesCountShotsWaitTheirDelayAndGiveBackTheWeaponsOwnSettings)
{
	Rifles[0]->AIWeaponConfig.WarmUpTime = 0.4f;
	// A running timed request first: the precise one clears it before it saves (its weapons are
	// their own again), so ending the entry puts back the guns' own schemes.
	AI->SetFakeShootTarget(Target, -1.f);
	AI->SetPreciseFakeShootTarget(Target, true, 2, 0.25f, Guns[0]);
	EXPECT_EQ(Cleared, 1);
	ASSERT_EQ(Record().PreciseEntries.Num(), 1);
	const FPreciseFakeShootEntry& Entry = Record().PreciseEntries[0];
	EXPECT_FLOAT_EQ(Entry.ShotTimer, 0.4f) << "the warm-up first";
	EXPECT_TRUE(Rifles[0]->bHasPerfectAim);
	EXPECT_EQ(Guns[0]->WeaponControlScheme, EGameplaySystemControlScheme::Scripts);
	EXPECT_EQ(Entry.SavedWeaponControlScheme, EGameplaySystemControlScheme::AI);
	ExpectOwnSettings(1, TEXT("the other gun is untouched"));

	// A repeated request replaces the count and delay and keeps the first saves.
	AI->SetPreciseFakeShootTarget(Target, true, 3, 0.5f, Guns[0]);
	ASSERT_EQ(Record().PreciseEntries.Num(), 1);
	EXPECT_EQ(Record().PreciseEntries[0].ShotsLeft, 3);
	EXPECT_EQ(Record().PreciseEntries[0].SavedWeaponControlScheme, EGameplaySystemControlScheme::AI);
	EXPECT_TRUE(Record().PreciseEntries[0].bSavedPerfectAim == false);

	Record().Tick(0.1f);
	EXPECT_NEAR(Record().PreciseEntries[0].ShotTimer, 0.3f, 1e-5);
	FVector Aim;
	EXPECT_TRUE(Record().IsShootingAtTarget(Target, Aim));
	EXPECT_TRUE(Aim.Equals(AI->GetAimTargetLocation(Target), 1e-3));
	EXPECT_EQ(Record().GetShootTarget(Guns[0]), Target);
	EXPECT_EQ(Record().GetShootTarget(nullptr), Target);
	EXPECT_EQ(Record().GetShootTarget(Guns[1]), nullptr) << "no entry, and every entry's gun is alive";

	for (int32 Shot = 1; Shot <= 3; ++Shot)
	{
		Record().ShotFired(Guns[0]);
		EXPECT_FLOAT_EQ(Record().PreciseEntries[0].ShotTimer, 0.5f) << Shot;
	}
	EXPECT_FALSE(Rifles[0]->bHasPerfectAim) << "the budget is used up: its aim goes back at once";
	EXPECT_EQ(Record().PendingRemovals, (TArray<int32>{0}));
	EXPECT_EQ(Record().PreciseEntries.Num(), 1) << "removed on the next tick";
	Record().Tick(0.01f);
	EXPECT_TRUE(Record().PreciseEntries.IsEmpty());
	EXPECT_TRUE(Record().PendingRemovals.IsEmpty());
	ExpectOwnSettings(0, TEXT("after the entry"));
	EXPECT_FALSE(Record().IsShootingAtTarget(Target, Aim));
}

TEST_F(FForcedAimingTest, APerfectRequestForNoGunTakesEveryGunAndATimedRequestEndsTheEntries)
{
	AI->SetPreciseFakeShootTarget(Target, true, 5, 0.1f, nullptr);
	ASSERT_EQ(Record().PreciseEntries.Num(), 2);
	EXPECT_EQ(Active, (TArray<bool>{true}));
	EXPECT_TRUE(Rifles[0]->bHasPerfectAim && Rifles[1]->bHasPerfectAim);

	// Pausing and resuming: the rifles' muzzle effects stop on the resume.
	Record().SetShootingPaused(true);
	EXPECT_TRUE(Record().bPreciseShootingPaused);
	Record().SetShootingPaused(false);
	EXPECT_FALSE(Record().bPreciseShootingPaused);

	// Stopping one gun's shots ends its entry but leaves it listed.
	Record().StopPreciseShooting(Guns[1], false);
	EXPECT_EQ(Record().PreciseEntries.Num(), 2);
	ExpectOwnSettings(1, TEXT("its entry ended"));

	AI->SetFakeShootTarget(Target, 3.f);
	EXPECT_TRUE(Record().PreciseEntries.IsEmpty()) << "a timed request ends the precise ones first";
	EXPECT_EQ(Active.Num(), 1) << "a request was already running";
	EXPECT_FALSE(Rifles[0]->bHasPerfectAim);

	// An entry whose gun is gone lends its target to any asker.
	AI->ClearIdleLookAtData();
	AFirearmsTestTarget* Other = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(900.0, 2000.0, 100.0)));
	AI->SetPreciseFakeShootTarget(Other, false, 1, 0.f, Guns[1]);
	Record().PreciseEntries[0].WeaponComponent = nullptr;
	EXPECT_EQ(Record().GetShootTarget(Guns[0]), Other);
	FVector Aim;
	EXPECT_FALSE(Record().IsShootingAtTarget(Other, Aim)) << "its gun is gone";
}

TEST_F(FForcedAimingTest, PointsOfInterestSwitchReturnsThePreviousValueAndStartsOver)
{
	Record().CurrentPointOfInterest = 3;
	EXPECT_FALSE(Record().SetPointsOfInterestActive(true));
	EXPECT_EQ(Record().CurrentPointOfInterest, 3);
	EXPECT_TRUE(Record().SetPointsOfInterestActive(false));
	EXPECT_EQ(Record().CurrentPointOfInterest, 0);
}
