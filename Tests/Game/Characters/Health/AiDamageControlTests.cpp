// Robots in trouble: the critical state by destroyed bone with its kill timer, and the booster
// whose allies hit harder under a group icon while it is active (and whose armed allies' rifles
// lose the boost when they die).

#include "AIHealthTestTypes.h"

#include "AI/AIBoostComponent.h"
#include "AI/AIDamageControlComponent.h"
#include "AI/BaseAIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Bones/DestructibleBonesComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "Weapons/Firearms/AIRifle.h"

#include <gtest/gtest.h>

namespace AiDamageControlTestsPrivate
{
// Counts the announcements by UFUNCTION.
struct FRobot
{
	// Builds the robot step by step: the bones component, and the override if asked for, are on
	// the pawn before the control is initialized and told of its pawn. A failed spawn returns
	// early and leaves the other pointers null, so a test has to assert Robot before it uses them.
	explicit FRobot(TFunction<void(UAIDamageControlComponent&)> Configure = nullptr, bool bOverride = false)
	{
		Robot = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		if (Robot == nullptr)
		{
			return;
		}
		Bones = NewObject<UDestructibleBonesComponent>(Robot, TEXT("DestructibleBones"));
		Bones->RegisterComponent();
		if (bOverride)
		{
			// The override sits on the pawn's AI component and lists just spine, a bone the
			// control's own map below lacks. Which bone gets an answer therefore tells which map
			// is in force.
			UAIComponent* AI = Robot->FindComponentByClass<UAIComponent>();
			AI->AIParams.bOverrideDamageControlConfig = true;
			AI->AIParams.OverrideDamageControlMap = {{FName(TEXT("spine")), EAICriticallyDamaged::TargetAllies}};
		}
		Controller = Cast<AAIController>(Robot->GetController());
		Control = NewObject<UAIDamageControlComponent>(Controller, TEXT("DamageControl"));
		Control->DamageControlMap = {{FName(TEXT("head")), EAICriticallyDamaged::Selfdestruct}, {FName(TEXT("hand_r")), EAICriticallyDamaged::ShootAndSpin}};
		// Configure runs before registration, initialization and possession, so a flag a test sets
		// here is already in place when the control starts to work.
		if (Configure)
		{
			Configure(*Control);
		}
		Control->RegisterComponent();
		Control->InitializeComponent();
		Recorder = NewObject<UAIHealthTestRecorder>();
		Recorder->Listen(*Robot->HealthComponent);
		// The controller already had this pawn when the control was created, so the possession is
		// announced by hand: no old pawn, the robot as the new one. The recorder listens by then
		// and misses no death.
		Control->OnPossessed(nullptr, Robot);
	}

	// Fires the delegate without touching the mesh. It reaches whatever is bound at that moment,
	// so once the control has unbound itself a further call has no effect on it.
	void Destroy(const TCHAR* Bone) { Bones->OnBoneDestruction.Broadcast(FName(Bone), EBoneRemovalActionType::HideBone); }
	// Reads the state from the component on the controller, not on the pawn. Controller must be
	// non-null, which is why the test that calls this asserts it first.
	EAIState State() const { return Controller->FindComponentByClass<UAIStatesComponent>()->GetAIStateInForce(); }

	// The scene holds the world that the robot and its components live in. The plain pointers
	// below own nothing and are good only while this struct exists.
	FAIHealthScene Scene;
	AAIHealthTestCharacter* Robot = nullptr;
	AAIController* Controller = nullptr;
	UDestructibleBonesComponent* Bones = nullptr;
	UAIDamageControlComponent* Control = nullptr;
	UAIHealthTestRecorder* Recorder = nullptr;
};
}

TEST(AiDamageControl, AListedBoneAnnouncesOnceAndTheTimerKills)
{
	using namespace AiDamageControlTestsPrivate;
	FRobot Robot;
	ASSERT_NE(Robot.Robot, nullptr) << *Robot.Scene.World.GetError();
	ASSERT_NE(Robot.Controller, nullptr);

	// The unlisted bone goes first: it must neither set the critical state nor use up the single
	// announcement, which the head still needs to make.
	Robot.Destroy(TEXT("spine"));
	EXPECT_FALSE(Robot.Control->IsCriticalStateReached()) << "an unlisted bone is ignored";
	Robot.Destroy(TEXT("head"));
	EXPECT_TRUE(Robot.Control->IsCriticalStateReached());
	// The AI state is DEAD at once, while the health reports no death yet: the recorder still
	// counts 0 after 9.5 seconds.
	EXPECT_EQ(Robot.State(), EAIState::DEAD);
	EXPECT_TRUE(Robot.Scene.GetWorld()->GetTimerManager().IsTimerActive(Robot.Control->GetDestructionTimerHandle()));
	Robot.Destroy(TEXT("hand_r"));
	EXPECT_FALSE(Robot.Bones->OnBoneDestruction.IsBound()) << "one announcement: the control left the pawn";

	// The two steps straddle the ten-second delay with half a second to spare on each side: 9.5 is
	// too early, 9.5 + 1.0 = 10.5 is past it.
	Robot.Scene.AdvanceSeconds(9.5);
	EXPECT_EQ(Robot.Recorder->Deaths, 0);
	Robot.Scene.AdvanceSeconds(1.0);
	EXPECT_EQ(Robot.Recorder->Deaths, 1) << "force-killed ten seconds after the bone";
}

TEST(AiDamageControl, ChangingStateManyTimesNeverKills)
{
	using namespace AiDamageControlTestsPrivate;
	// This flag is the one difference from the default robot, so both changes checked below, the
	// kept binding and the missing kill, come from it.
	FRobot Robot([](UAIDamageControlComponent& Control) { Control.bCanChangeStateMultipleTimes = true; });
	ASSERT_NE(Robot.Robot, nullptr) << *Robot.Scene.World.GetError();
	Robot.Destroy(TEXT("head"));
	Robot.Destroy(TEXT("hand_r"));
	EXPECT_TRUE(Robot.Bones->OnBoneDestruction.IsBound()) << "still listening for the next state";
	// Twelve seconds is well past the ten after which the default robot dies, so a timer started
	// by either bone would have shown up as a death.
	Robot.Scene.AdvanceSeconds(12.0);
	EXPECT_EQ(Robot.Recorder->Deaths, 0);

}

TEST(AiDamageControl, AnOverrideMapFromThePawnWins)
{
	using namespace AiDamageControlTestsPrivate;
	FRobot Overridden(nullptr, true);
	ASSERT_NE(Overridden.Robot, nullptr);
	// One entry means the override replaces the control's map. Merging the two would give head,
	// hand_r and spine, three entries.
	EXPECT_EQ(Overridden.Control->DamageControlMap.Num(), 1);
	Overridden.Destroy(TEXT("head"));
	EXPECT_FALSE(Overridden.Control->IsCriticalStateReached()) << "the class map was replaced";
	Overridden.Destroy(TEXT("spine"));
	EXPECT_TRUE(Overridden.Control->IsCriticalStateReached());

}

TEST(AiDamageControl, WithoutTheTimerTheUnitLivesOn)
{
	using namespace AiDamageControlTestsPrivate;
	FRobot Kept([](UAIDamageControlComponent& Control) { Control.bDestroyAfterDuration = false; });
	ASSERT_NE(Kept.Robot, nullptr);
	Kept.Destroy(TEXT("head"));
	// Same bone and same map as the default robot, but waiting beyond ten seconds brings no death.
	Kept.Scene.AdvanceSeconds(12.0);
	EXPECT_EQ(Kept.Recorder->Deaths, 0) << "no kill timer when the unit is not destroyed after the delay";
}

TEST(AiBoost, TheRifleBoostRoundsDownAndAZeroFactorIsRefused)
{
	FAIHealthScene Scene;
	AAIRifle* Rifle = Scene.World.Spawn<AAIRifle>(AAIRifle::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	ASSERT_NE(Rifle, nullptr) << *Scene.World.GetError();
	struct FCase
	{
		float Factor;
		int32 Boosted;
		int32 Removed;
	};
	// Damage is an integer and is truncated both ways. With 2 it goes 15 to 30 and back to 15;
	// with 1.5 it goes 15 × 1.5 = 22.5 to 22, then 22 / 1.5 = 14.67 to 14. Removing a boost
	// therefore need not restore the old value.
	for (const FCase& Case : {FCase{2.f, 30, 15}, FCase{1.5f, 22, 14}})
	{
		SCOPED_TRACE(Case.Factor);
		// Both cases use the same rifle, so the starting values are written again each time;
		// otherwise the second case would start from what the first left behind.
		FAIRifleParameters& Config = Rifle->AIWeaponConfig;
		Config.HitDamage = 15;
		Config.MinBurstTimeAI = 1.f;
		Config.MaxBurstTimeAI = 2.f;
		Rifle->ApplyBoost(true, Case.Factor, FVector2D(1.0, 2.0), FVector2D(1.0, 2.0));
		EXPECT_EQ(Config.HitDamage, Case.Boosted);
		// The burst times are floats and lose nothing: the maximum goes 2 × 2 = 4 and, on removal,
		// 4 / 2 = 2.
		EXPECT_FLOAT_EQ(Config.MaxBurstTimeAI, 4.f);
		Rifle->ApplyBoost(false, Case.Factor, FVector2D(1.0, 2.0), FVector2D(1.0, 2.0));
		EXPECT_EQ(Config.HitDamage, Case.Removed);
		EXPECT_FLOAT_EQ(Config.MaxBurstTimeAI, 2.f);
	}
	Rifle->AIWeaponConfig.HitDamage = 15;
	// Taking off a boost of 0 would mean dividing by zero, and a factor of -1 would turn the
	// damage negative. Both calls must leave the 15 as it was.
	Rifle->ApplyBoost(false, 0.f, FVector2D(1.0, 2.0), FVector2D(1.0, 2.0));
	Rifle->ApplyBoost(true, -1.f, FVector2D(1.0, 2.0), FVector2D(1.0, 2.0));
	EXPECT_EQ(Rifle->AIWeaponConfig.HitDamage, 15);
}

TEST(AiBoost, TheBoosterShowsIconsOnceHidesThemAndRemovesThemAtItsDeath)
{
	FAIHealthScene Scene;
	AAIHealthTestCharacter* Booster = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	AAIHealthTestCharacter* First = Scene.SpawnAI(FVector(300.0, 0.0, 100.0));
	AAIHealthTestCharacter* Second = Scene.SpawnAI(FVector(600.0, 0.0, 100.0));
	AAIHealthTestCharacter* Killer = Scene.SpawnAI(FVector(0.0, 600.0, 100.0), AIHealthTestTeams::Player);
	ASSERT_NE(Booster, nullptr) << *Scene.World.GetError();
	UAIBoostComponent* Boost = NewObject<UAIBoostComponent>(Booster, TEXT("Boost"));
	Boost->AlliesToBoost = {First, Second};
	Boost->RegisterComponent();
	Scene.Step();

	Boost->SetBoostActive(true);
	Boost->SetBoostActive(true);
	ASSERT_EQ(Boost->GetCreatedIcons().Num(), 2) << "boosting twice makes no second icon";
	// The pointer to the first icon is kept through hiding, showing and the booster's death, so
	// the later checks look at the same component and not at a replacement.
	UIconWidgetComponent* Icon = Boost->GetCreatedIcons()[0].Get();
	ASSERT_NE(Icon, nullptr);
	EXPECT_EQ(Icon->GetAttachSocketName(), FName(TEXT("head")));
	EXPECT_EQ(Icon->OffsetLocation, FVector(0.0, 0.0, 65.0));
	EXPECT_TRUE(Icon->bIconVisible);

	Boost->SetBoostActive(false);
	EXPECT_FALSE(Icon->bIconVisible) << "deactivation only hides";
	// Two things are checked: the icon's own flag and the visibility of the component itself.
	EXPECT_FALSE(Icon->IsVisible());
	Boost->SetBoostActive(true);
	EXPECT_EQ(Boost->GetCreatedIcons().Num(), 2) << "the allies' icons are used again";

	// The ally dies first, while the booster is still alive and active, so the list shrinks from 2
	// to 1 through the ally's death alone.
	FAIHealthScene::PointHit(Second, 5000.f, Killer->GetController(), Killer);
	EXPECT_EQ(Boost->AlliesToBoost.Num(), 1) << "a dead ally leaves the list";
	FAIHealthScene::PointHit(Booster, 5000.f, Killer->GetController(), Killer);
	EXPECT_FALSE(Boost->IsBoostActive());
	EXPECT_EQ(Boost->GetCreatedIcons().Num(), 0);
	// Either outcome passes: the icon is destroyed, or it still exists but is no longer
	// registered. IsValid comes first so that IsRegistered is asked only of a valid icon.
	EXPECT_FALSE(IsValid(Icon) && Icon->IsRegistered()) << "the booster's death removes its icons";
}

TEST(AiBoost, AnArmedAllyHitsHarderWhileBoostedAndItsDeathWeakensItsRifleEvenUnboosted)
{
	FAIHealthScene Scene;
	AAIHealthTestCharacter* Booster = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	AAIHealthTestCharacter* Killer = Scene.SpawnAI(FVector(0.0, 900.0, 100.0), AIHealthTestTeams::Player);
	ASSERT_NE(Booster, nullptr) << *Scene.World.GetError();
	ASSERT_NE(Killer, nullptr);
	// Two allies with an AI rifle in hand: one dies boosted, one after the boost ended.
	TArray<AAIRifle*> Rifles;
	TArray<AAIHealthTestCharacter*> Allies;
	for (const double Y : {300.0, 600.0})
	{
		AAIHealthTestCharacter* Ally = Scene.SpawnAI(FVector(300.0, Y, 100.0));
		ASSERT_NE(Ally, nullptr);
		// The weapon component has to exist before the rifle is spawned, because the rifle is
		// assigned to it and then made its current weapon.
		UAIWeaponComponent* Weapons = NewObject<UAIWeaponComponent>(Ally, TEXT("AIWeapons"));
		Weapons->RegisterComponent();
		FActorSpawnParameters Params;
		Params.Owner = Ally;
		AAIRifle* Rifle = Scene.World.Spawn<AAIRifle>(AAIRifle::StaticClass(), Ally->GetActorTransform(), Params);
		ASSERT_NE(Rifle, nullptr);
		Rifle->AssignWeaponComponent(Weapons);
		Weapons->SwitchWeaponTo(Rifle);
		Rifles.Add(Rifle);
		Allies.Add(Ally);
	}
	// The weapon switch gets half a second to finish. The assertion in the next loop confirms it,
	// since the damage numbers say nothing about an armed ally unless the rifle is in hand.
	Scene.AdvanceSeconds(0.5);
	for (int32 Index = 0; Index < 2; ++Index)
	{
		ASSERT_EQ(GetComponentByNameOrClass<UAIWeaponComponent>(Allies[Index])->GetCurrentWeapon(), Rifles[Index]);
		Rifles[Index]->AIWeaponConfig.HitDamage = 15;
		Rifles[Index]->AIWeaponConfig.MinIdleTimeAI = 1.f;
		Rifles[Index]->AIWeaponConfig.MaxIdleTimeAI = 3.f;
	}
	UAIBoostComponent* Boost = NewObject<UAIBoostComponent>(Booster, TEXT("Boost"));
	Boost->AlliesToBoost = {Allies[0], Allies[1]};
	Boost->RegisterComponent();
	Scene.Step();

	// No factor is set on the component, so the expected values rest on its defaults: 15 × 2 = 30
	// damage and 3 × 2 = 6 seconds of maximum idle time.
	Boost->SetBoostActive(true);
	EXPECT_EQ(Rifles[0]->AIWeaponConfig.HitDamage, 30);
	EXPECT_EQ(Rifles[1]->AIWeaponConfig.HitDamage, 30);
	EXPECT_FLOAT_EQ(Rifles[0]->AIWeaponConfig.MaxIdleTimeAI, 6.f);
	// A boost that stacked would give 60 here.
	Boost->SetBoostActive(true);
	EXPECT_EQ(Rifles[0]->AIWeaponConfig.HitDamage, 30) << "boosted once";

	FAIHealthScene::PointHit(Allies[0], 5000.f, Killer->GetController(), Killer);
	EXPECT_EQ(Rifles[0]->AIWeaponConfig.HitDamage, 15) << "a boosted ally's death takes its boost off";
	EXPECT_EQ(Boost->AlliesToBoost.Num(), 1);

	Boost->SetBoostActive(false);
	EXPECT_EQ(Rifles[1]->AIWeaponConfig.HitDamage, 15);
	EXPECT_FLOAT_EQ(Rifles[1]->AIWeaponConfig.MaxIdleTimeAI, 3.f);
	// This ally's rifle is back at 15 when the ally dies, and the removal runs once more. The
	// first rifle must stay at 15; another removal would bring it to 7 as well.
	FAIHealthScene::PointHit(Allies[1], 5000.f, Killer->GetController(), Killer);
	EXPECT_EQ(Rifles[1]->AIWeaponConfig.HitDamage, 7) << "taken off again though it was not boosted: 15 / 2, truncated";
	EXPECT_EQ(Rifles[0]->AIWeaponConfig.HitDamage, 15) << "the first ally is no longer listened to";
}
