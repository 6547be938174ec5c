// The player's health through the engine's damage: the reduction pipeline, lethal-hit
// protection, the damage window, damage over time, regeneration, bonus health, healing and the
// death, each driven by real hits, ticks, timers and montages on the player character.

#include "PlayerHealthTestTypes.h"

#include "AbilitySystemComponent.h"
#include "AI/BaseAIController.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Camera/CameraModifier_CameraShake.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "Enemies/ChameleonBase.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/GameSession.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/LightweightPostProcess.h"
#include "TestWorld.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Damage/MeleeDamageType.h"

#include "TestAnimationAssets.h"

#include <gtest/gtest.h>

namespace
{
// One log shared by all recording classes. Those classes outlive a test, so the log does too, and
// the fixture clears it before and after each test.
TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

// A class made at run time answers a widget's or actor's blueprint events, as content does, and
// writes each call down with its bool arguments.
UClass* RecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	// Each name in Events must be a function declared on Parent, because the handler reads the
	// name and the parameters from that declaration.
	UClass* Made = UClass::CreateDerivedClass(Parent, nullptr, Name);
	for (const TCHAR* Event : Events)
	{
		const UFunction* Function = Parent->FindFunctionByName(Event);
		Made->SetFunctionHandler(Event, [Function](UObject*, void* Parms)
		{
			TArray<FString> Arguments;
			// Only bool parameters are written down, in declaration order. A call with false and
			// true becomes "ShowWeaponCircle(false,true)", and one without bools becomes
			// "ShowNoDefensiveItem()"; the tests compare against exactly this text.
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				if (const FBoolProperty* Bool = CastField<FBoolProperty>(*It))
				{
					Arguments.Add(Bool->GetPropertyValue_InContainer(Parms) ? TEXT("true") : TEXT("false"));
				}
			}
			Calls().Add(FString::Printf(TEXT("%s(%s)"), *Function->GetName(), *FString::Join(Arguments, TEXT(","))));
		});
	}
	// Callers keep the class in a function static, which the garbage collector does not see, so
	// the root set has to hold it.
	Made->AddToRoot();
	return Made;
}

UAnimMontage* MakeMontage(float Seconds, float BlendOut = 0.f)
{
	// Every montage made here uses the same slot, so playing a second one interrupts the first.
	// The interrupted-heal test depends on that.
	return MakeTestMontage(Seconds, BlendOut, NAME_None, FName(TEXT("DefaultSlot")));
}

USkeletalMesh* BodyAsset()
{
	return MakeTestOneBoneMesh();
}

UCurveFloat* MakeCurve(std::initializer_list<TPair<float, float>> Keys)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	for (const TPair<float, float>& Key : Keys)
	{
		Curve->FloatCurve.AddKey(Key.Key, Key.Value);
	}
	// The caller first stores the curve in a local struct that the garbage collector does not
	// track, so it is rooted here.
	Curve->AddToRoot();
	return Curve;
}

// A healing item class whose heal amount is LifeToHeal, its heal montage of MontageSeconds
// ending in a counted notify.
UClass* HealingItemClass(const TCHAR* Name, bool bRepairKit, float LifeToHeal, float HealingTime, float MontageSeconds)
{
	// The amount is answered by a handler on the class, while the other settings are written to
	// the class default object, so each item of the class starts with them. Name differs for each
	// call in the tests.
	UClass* Made = UClass::CreateDerivedClass(AHealingItem::StaticClass(), nullptr, Name);
	const UFunction* Function = AHealingItem::StaticClass()->FindFunctionByName(TEXT("GetLifeToHeal"));
	Made->SetFunctionHandler(TEXT("GetLifeToHeal"), [Function, LifeToHeal](UObject*, void* Parms)
	{
		*Function->GetReturnProperty()->ContainerPtrToValuePtr<float>(Parms) = LifeToHeal;
	});
	AHealingItem* Defaults = Made->GetDefaultObject<AHealingItem>();
	Defaults->bIsRepairKit = bRepairKit;
	Defaults->HealingTime = HealingTime;
	UAnimMontage* Montage = MakeMontage(MontageSeconds);
	FAnimNotifyEvent& Notify = Montage->Notifies.AddDefaulted_GetRef();
	// At 90 percent of the length: 0.45 s into a montage of 0.5 s, 0.9 s into one of 1 s. A heal
	// cut short before that point has not reached the notify by playback.
	Notify.TriggerTime = 0.9f * MontageSeconds;
	Notify.Notify = NewObject<UPlayerHealthTestNotify>(Montage);
	Defaults->HealingAnimation = Montage;
	Made->AddToRoot();
	return Made;
}

FTestWorldOptions HealthWorldOptions()
{
	FTestWorldOptions Options;
	Options.GameModeClass = APlayerHealthTestGameMode::StaticClass();
	return Options;
}
} // namespace

// Gives each test a fresh world with a possessed player, recording HUD classes and a listener on
// the health events. Tests act through PointHit, AnyHit or the health component, move time with
// the world's AdvanceSeconds, then read the health, the listener and the call log.
class FPlayerHealthTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The log and the notify count are process-wide, so they are cleared before the world can
		// add to them.
		Calls().Reset();
		UPlayerHealthTestNotify::Fired = 0;
		World = MakeUnique<FTestWorld>(HealthWorldOptions());
		// A failed assertion leaves SetUp at once and skips the test body, but TearDown still
		// runs, with the later members still null.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<APlayerHealthTestPlayer>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Health = Player->HealthComponent;
		ASSERT_NE(Health, nullptr);
		Backpack = UGlobalFunctionLibrary::GetBackpack(Player);
		ASSERT_NE(Backpack, nullptr);

		// The recording classes are made once per process and reused by every test, while the
		// widgets and the HUD actor made from them belong to the current world.
		static UClass* HUDClass = RecordingClass(UHUDWidget::StaticClass(), TEXT("PlayerHealthTestHUD_C"), {TEXT("ShowNoDefensiveItem")});
		static UClass* PlayerHUDClass = RecordingClass(UFPPHudWidget::StaticClass(), TEXT("PlayerHealthTestPlayerHUD_C"), {TEXT("ShowCombatHUD"), TEXT("ShowWeaponCircle")});
		static UClass* HUDActorClass = RecordingClass(AMyHUD::StaticClass(), TEXT("PlayerHealthTestHUDActor_C"), {TEXT("ShowRepairWindow")});
		Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, HUDClass);
		Player->FPPHUDWidget = CreateWidget<UFPPHudWidget>(Controller, PlayerHUDClass);
		Controller->ClientSetHUD(HUDActorClass);

		// Healing and death play montages, which need a mesh asset and an anim instance on the
		// player's body.
		USkeletalMeshComponent* Mesh = Player->GetMesh();
		Mesh->SetSkeletalMeshAsset(BodyAsset());
		Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());

		Listener = NewObject<UPlayerHealthTestListener>();
		// The fixture holds the listener by a raw pointer that the garbage collector ignores, so
		// it stays rooted until TearDown.
		Listener->AddToRoot();
		Listener->Listen(*Health);
		Backpack->EmptyBackpack();
		// One frame lets the new widgets, HUD and mesh settle. The log is cleared after it, so
		// that calls made during setup do not count in a test that expects an empty log.
		World->Step();
		Calls().Reset();
	}

	void TearDown() override
	{
		// Null when an assertion in SetUp stopped before the listener was made.
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
		Calls().Reset();
	}

	// An AI attacker of the enemies' team (2) or the player's side (1).
	ABaseAIController* SpawnAttacker(uint8 Team = 2, EAIType Type = EAIType::Default)
	{
		FActorSpawnParameters Params;
		// Every attacker spawns at the same place, so a second one in the same test overlaps the
		// first and must not be refused for the collision.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		APlayerHealthTestEnemy* Enemy = World->Spawn<APlayerHealthTestEnemy>(APlayerHealthTestEnemy::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)), Params);
		// The ASSERT macros return without a value and cannot be used in a function that returns a
		// pointer. The failure is recorded here, null is returned, and the callers assert on it.
		EXPECT_NE(Enemy, nullptr);
		if (!Enemy)
		{
			return nullptr;
		}
		// The type is set on the spawned component, so attackers of one class can differ in the
		// shake their hits choose.
		Enemy->AIComponent->AIParams.AIType = Type;
		ABaseAIController* AI = Cast<ABaseAIController>(Enemy->GetController());
		EXPECT_NE(AI, nullptr);
		if (AI)
		{
			AI->SetGenericTeamId(FGenericTeamId(Team));
		}
		return AI;
	}

	APlayerHealthTestWeapon* Causer(EWeaponDamageCategory Category, const TCHAR* Name = nullptr)
	{
		FActorSpawnParameters Params;
		// A fixed name matters only where a test checks the name reported for the death. Otherwise
		// the engine makes one from the class name.
		if (Name)
		{
			Params.Name = FName(Name);
		}
		APlayerHealthTestWeapon* Weapon = World->Spawn<APlayerHealthTestWeapon>(APlayerHealthTestWeapon::StaticClass(), FTransform::Identity, Params);
		Weapon->Category = Category;
		return Weapon;
	}

	// Health lost to one point hit through the engine.
	float PointHit(float Damage, AController* Instigator, AActor* DamageCauser = nullptr, TSubclassOf<UDamageType> Type = UDamageType::StaticClass())
	{
		// The hit is applied within the call, so the difference is exactly this hit's loss, with
		// no regeneration or other tick in between.
		const float Before = Health->Health;
		FHitResult Hit;
		Hit.ImpactPoint = Player->GetActorLocation();
		Hit.Location = Hit.ImpactPoint;
		// For a point hit the engine raises the point-damage event and then the any-damage event.
		// The health must count such a hit once, which the returned loss shows.
		UGameplayStatics::ApplyPointDamage(Player, Damage, FVector(1.0, 0.0, 0.0), Hit, Instigator, DamageCauser, Type);
		return Before - Health->Health;
	}

	// Health lost to one any-damage hit through the engine.
	float AnyHit(float Damage, AController* Instigator, AActor* DamageCauser = nullptr, TSubclassOf<UDamageType> Type = UDamageType::StaticClass())
	{
		// Raises only the any-damage event. Such hits are not capped by the damage window, so
		// tests that hit repeatedly without advancing time use this helper.
		const float Before = Health->Health;
		UGameplayStatics::ApplyDamage(Player, Damage, Instigator, DamageCauser, Type);
		return Before - Health->Health;
	}

	UAbilitySystemComponent* Abilities() const { return Player->GetAbilitySystemComponent(); }

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	APlayerHealthTestPlayer* Player = nullptr;
	UFPPHealthComponent* Health = nullptr;
	UBackpack* Backpack = nullptr;
	UPlayerHealthTestListener* Listener = nullptr;
};

// ---- Reduction ----

TEST_F(FPlayerHealthTest, ReductionPipelineScalesEachHit)
{
	struct FCase
	{
		const TCHAR* Name;
		float Painkiller;
		float Multiplier;
		bool bAIAttacker;
		EGameDifficultyLevel Difficulty;
		TArray<float> DifficultyMultipliers;
		float GlobalMitigation;
		float ExplosiveMitigation;
		float LowCaliberMitigation;
		EWeaponDamageCategory Category;
		TSubclassOf<UDamageType> Type;
		float Damage;
		float Expected;
	};
	const TSubclassOf<UDamageType> Plain = UDamageType::StaticClass();
	const TSubclassOf<UDamageType> Explosive = UExplosiveDamageType::StaticClass();
	// The loss is damage x (1 - painkiller) x multiplier x difficulty x (1 - summed mitigations).
	// For "every factor" that is 100 x 0.75 x 1 x 1 x (1 - 0.1 - 0.2) = 52.5. Neither the
	// painkiller nor the mitigation share may fall below zero, so 1.5 and 0.6 + 0.5 both give a
	// loss of 0 and not a heal. Low-caliber mitigation joins for projectiles, explosive mitigation
	// for blasts, and melee gets the global one alone.
	const FCase Cases[] = {
		{TEXT("every factor"), 0.25f, 1.f, true, EGameDifficultyLevel::VE_Medium, {0.5f, 1.f, 1.5f}, 0.1f, 0.f, 0.2f, EWeaponDamageCategory::Projectile, Plain, 100.f, 52.5f},
		{TEXT("painkiller of 1"), 1.f, 1.f, false, EGameDifficultyLevel::VE_Easy, {}, 0.f, 0.f, 0.f, EWeaponDamageCategory::Undefined, Plain, 50.f, 0.f},
		{TEXT("painkiller above 1"), 1.5f, 1.f, false, EGameDifficultyLevel::VE_Easy, {}, 0.f, 0.f, 0.f, EWeaponDamageCategory::Undefined, Plain, 50.f, 0.f},
		{TEXT("mitigations reaching 1"), 0.f, 1.f, false, EGameDifficultyLevel::VE_Easy, {}, 0.6f, 0.f, 0.5f, EWeaponDamageCategory::Projectile, Plain, 50.f, 0.f},
		{TEXT("explosive type"), 0.f, 1.f, false, EGameDifficultyLevel::VE_Easy, {}, 0.1f, 0.3f, 0.2f, EWeaponDamageCategory::Undefined, Explosive, 50.f, 30.f},
		{TEXT("explosive category"), 0.f, 1.f, false, EGameDifficultyLevel::VE_Easy, {}, 0.1f, 0.3f, 0.2f, EWeaponDamageCategory::Explosive, Plain, 50.f, 30.f},
		{TEXT("melee has no bonus"), 0.f, 1.f, false, EGameDifficultyLevel::VE_Easy, {}, 0.1f, 0.3f, 0.2f, EWeaponDamageCategory::Melee, Plain, 50.f, 45.f},
		{TEXT("hard difficulty"), 0.f, 2.f, true, EGameDifficultyLevel::VE_Hard, {0.5f, 1.f, 1.5f}, 0.f, 0.f, 0.f, EWeaponDamageCategory::Undefined, Plain, 20.f, 60.f},
		{TEXT("difficulty beyond the table"), 0.f, 1.f, true, EGameDifficultyLevel::VE_Hard, {0.5f}, 0.f, 0.f, 0.f, EWeaponDamageCategory::Undefined, Plain, 40.f, 40.f},
		{TEXT("no AI, no difficulty"), 0.f, 1.f, false, EGameDifficultyLevel::VE_Hard, {0.5f, 1.f, 1.5f}, 0.f, 0.f, 0.f, EWeaponDamageCategory::Undefined, Plain, 40.f, 40.f},
	};
	// The difficulty lives in the user settings: put it back afterwards.
	struct FDifficultyRestore
	{
		// Read when Restore is constructed, before any case changes the setting. The destructor
		// puts it back even when an assertion leaves the test early.
		EGameDifficultyLevel Saved = AMyGameState::GetDifficultyLevel();
		~FDifficultyRestore() { AMyGameState::SetDifficultyLevel(Saved); }
	} Restore;
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	UAttributeSetBase* Attributes = Player->Attributes;
	for (const FCase& Case : Cases)
	{
		// Full health keeps every case away from the lethal-hit softening: the largest expected
		// loss is 60 of 100.
		Health->Health = Health->MaxHealth;
		// Each case writes every factor, so nothing carries over from the case before.
		Health->PainkillerBoost = Case.Painkiller;
		Health->DamageMultiplier = Case.Multiplier;
		Health->DifficultyDamageMultipliers = Case.DifficultyMultipliers;
		AMyGameState::SetDifficultyLevel(Case.Difficulty);
		Attributes->SetSkillBonusDamageMitigation(Case.GlobalMitigation);
		Attributes->SetSkillBonusExplosiveDamageMitigation(Case.ExplosiveMitigation);
		Attributes->SetLowCaliberDamageMitigation(Case.LowCaliberMitigation);
		// Any damage passes the window in full, so only the reduction decides the loss.
		EXPECT_NEAR(AnyHit(Case.Damage, Case.bAIAttacker ? AI : nullptr, Causer(Case.Category), Case.Type), Case.Expected, 1.e-3f) << Case.Name;
	}
}

// A hit that would kill is softened to the larger of two values: the health above a tenth of the
// maximum, or 0.3 of the hit. With 30 health and a maximum of 100, a shot of 80 takes max(20, 24)
// = 24 and leaves 6, and one of 40 takes max(20, 12) = 20 and leaves 10. A blast of 70 or more is
// not softened, while one of 69 takes 20.7 and leaves 9.3.
TEST_F(FPlayerHealthTest, LethalHitKeepsTheTenthUnlessABigBlastHitsIt)
{
	struct FCase
	{
		const TCHAR* Name;
		EWeaponDamageCategory Category;
		float Mitigation;
		float Damage;
		float ExpectedHealth;
	};
	const FCase Cases[] = {
		// max(30 - 10, 0.3 x 80)
		{TEXT("lethal shot"), EWeaponDamageCategory::Projectile, 0.f, 80.f, 6.f},
		{TEXT("lethal shot, small share"), EWeaponDamageCategory::Projectile, 0.f, 40.f, 10.f},
		{TEXT("not lethal"), EWeaponDamageCategory::Projectile, 0.f, 25.f, 5.f},
		{TEXT("blast below the threshold"), EWeaponDamageCategory::Explosive, 0.f, 69.f, 9.3f},
		// 80 halved is 40, which kills 30: judged on the reduced hit once, it is softened.
		{TEXT("mitigated lethal shot"), EWeaponDamageCategory::Undefined, 0.5f, 80.f, 10.f},
		{TEXT("blast at the threshold"), EWeaponDamageCategory::Explosive, 0.f, 70.f, 0.f},
	};
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The killing case has to stay last. If an earlier one kills by mistake, the loop stops
		// here instead of hitting a dead player.
		if (!Health->IsAlive())
		{
			break;
		}
		Health->Health = 30.f;
		Player->Attributes->SetSkillBonusDamageMitigation(Case.Mitigation);
		// Any damage skips the window, so a case is not capped by the larger hit before it.
		AnyHit(Case.Damage, AI, Causer(Case.Category));
		EXPECT_NEAR(Health->Health, Case.ExpectedHealth, 1.e-3f);
	}
	EXPECT_FALSE(Health->IsAlive()) << "the last blast case kills";
}

// ---- Damage window ----

TEST_F(FPlayerHealthTest, WindowCapsPointHitsToTheLargestOne)
{
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	// Within one window the total loss equals the largest hit: 10, then nothing, then 15 - 10 = 5,
	// which makes 15.
	EXPECT_FLOAT_EQ(PointHit(10.f, AI), 10.f);
	EXPECT_FLOAT_EQ(PointHit(10.f, AI), 0.f) << "a second hit of the same size in the window";
	EXPECT_FLOAT_EQ(PointHit(15.f, AI), 5.f) << "only what exceeds the largest hit";
	EXPECT_EQ(Listener->Applied, (TArray<float>{10.f, 5.f})) << "a capped-away hit raises nothing";
	// Just longer than the starting window of 0.8 s, so the next hit opens a new one.
	World->AdvanceSeconds(0.9);
	EXPECT_FLOAT_EQ(PointHit(10.f, AI), 10.f) << "a new window";

	// An ally's shot does nothing.
	ABaseAIController* Ally = SpawnAttacker(1);
	ASSERT_NE(Ally, nullptr);
	// The window of the previous hit has to run out first. Otherwise the cap alone would explain a
	// loss of 0, and the ally check would prove nothing.
	World->AdvanceSeconds(0.9);
	EXPECT_FLOAT_EQ(PointHit(10.f, Ally), 0.f);
}

// Melee and any-damage hits are taken in full inside a running window, yet they still count
// towards its largest hit. After them a shot of 10 is absorbed and one of 12 costs only 2.
TEST_F(FPlayerHealthTest, BypassingHitsIgnoreTheWindow)
{
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	EXPECT_FLOAT_EQ(PointHit(10.f, AI), 10.f) << "the engine's any-damage call of the same hit is skipped";
	EXPECT_FLOAT_EQ(PointHit(10.f, AI, nullptr, UMeleeDamageType::StaticClass()), 10.f) << "melee";
	// The point hits before this one also raised the any-damage event, which the health skips. A
	// skip still pending here would swallow this separate hit and give 0.
	EXPECT_FLOAT_EQ(AnyHit(10.f, AI), 10.f) << "any damage, the skip used up once";
	EXPECT_FLOAT_EQ(AnyHit(10.f, AI), 10.f);
	EXPECT_FLOAT_EQ(PointHit(10.f, AI), 0.f) << "a bypassing hit sets the window's largest hit";
	EXPECT_FLOAT_EQ(PointHit(12.f, AI), 2.f);
}

// Follows the window through its states: 0.8 s at the start, shrinking while hits keep coming,
// held at 0.2 s, then reset after a quiet time.
TEST_F(FPlayerHealthTest, WindowShortensWhileDamageComesAndResetsAfterQuiet)
{
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	const FDamageIntervalData& Data = Health->FakeDmgData;
	EXPECT_EQ(Data.IntervalState, EFakeIntervalState::BEGIN);
	EXPECT_FLOAT_EQ(Health->GetCurrentInterval(), 0.8f);

	// Damage every second keeps the window active while it shrinks at 0.12 s per second.
	PointHit(1.f, AI);
	EXPECT_EQ(Data.IntervalState, EFakeIntervalState::BEGIN_TO_END);
	World->AdvanceSeconds(1.0);
	// 0.8 - 0.12 x 1 s = 0.68. The tolerance allows for the shrinking being stepped by frames.
	EXPECT_NEAR(Health->GetCurrentInterval(), 0.68f, 0.01f);
	// The way from 0.8 to 0.2 takes 0.6 / 0.12 = 5 s. With the second already passed, this loop
	// brings the total to 6 s, and the hit in each round keeps the quiet time from running out.
	for (int32 Second = 0; Second < 5; ++Second)
	{
		PointHit(1.f, AI);
		World->AdvanceSeconds(1.0);
	}
	EXPECT_EQ(Data.IntervalState, EFakeIntervalState::END);
	EXPECT_FLOAT_EQ(Health->GetCurrentInterval(), 0.2f);

	// Five real seconds without a damage call switch it off: back to the begin length, no cap.
	PointHit(8.f, AI);
	World->AdvanceSeconds(5.2);
	EXPECT_FALSE(Data.bIntervalActive);
	EXPECT_EQ(Data.IntervalState, EFakeIntervalState::BEGIN);
	EXPECT_FLOAT_EQ(Health->GetCurrentInterval(), 0.8f);
	EXPECT_FLOAT_EQ(Health->GetIntervalMaxDamage(), 0.f);
	// As large as the last hit, so any cap left over from it would reduce this one to 0.
	EXPECT_FLOAT_EQ(PointHit(8.f, AI), 8.f);
}

// Low health and a gameplay setting each replace the usual window length. The test waits to either
// side of each length to show that the cap really follows it.
TEST_F(FPlayerHealthTest, LowHealthStretchesTheWindowUntilHealedAndGameplayFixesIt)
{
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	Health->Health = 15.f;
	// The state is expected after a tick, so writing the health needs a frame to take effect.
	World->Step();
	EXPECT_EQ(Health->FakeDmgData.IntervalState, EFakeIntervalState::LOW_HEALTH);
	EXPECT_FLOAT_EQ(Health->GetCurrentInterval(), 2.f);
	PointHit(5.f, AI);
	// Past the normal 0.8 s but inside the 2 s window, so only the stretched length explains a
	// loss of 0.
	World->AdvanceSeconds(1.5);
	EXPECT_FLOAT_EQ(PointHit(5.f, AI), 0.f) << "still the 2 s window";

	Health->HealActor(40.f);
	// Together with the 1.5 s before it this makes 2.5 s since the hit, past the 2 s expiry at
	// which the state is looked at again.
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Health->FakeDmgData.IntervalState, EFakeIntervalState::BEGIN) << "back at the next expiry";
	EXPECT_FLOAT_EQ(Health->GetCurrentInterval(), 0.8f);

	Health->SetGameplayDamageInterval(1.5f);
	EXPECT_FLOAT_EQ(Health->GetCurrentInterval(), 1.5f);
	PointHit(5.f, AI);
	// 1.2 s is inside the fixed 1.5 s and past the usual 0.8 s; the further 0.5 s makes 1.7 s and
	// opens a new window.
	World->AdvanceSeconds(1.2);
	EXPECT_FLOAT_EQ(PointHit(5.f, AI), 0.f) << "the gameplay window holds";
	World->AdvanceSeconds(0.5);
	EXPECT_FLOAT_EQ(PointHit(5.f, AI), 5.f);
	EXPECT_FLOAT_EQ(Health->GetCurrentInterval(), 1.5f);
}

// ---- Damage over time and regeneration ----

TEST_F(FPlayerHealthTest, DamageOverTimeSpreadsOverGameTime)
{
	struct FCase
	{
		bool bBypassModifiers;
		float Expected;
	};
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	// Halves the first case to 15. The second bypasses the modifiers and takes the full 30.
	Health->PainkillerBoost = 0.5f;
	for (const FCase& Case : {FCase{false, 15.f}, FCase{true, 30.f}})
	{
		// At 100 the health stays above the regeneration cap of 50 through both cases, so nothing
		// is healed back while the loss is measured.
		Health->Health = 100.f;
		Listener->Applied.Reset();
		Health->ApplyDamageOverTime(30.f, 3.f, AI->GetPawn(), Case.bBypassModifiers);
		World->AdvanceSeconds(1.0);
		EXPECT_NEAR(100.f - Health->Health, Case.Expected / 3.f, 0.02f);
		// Four seconds in all against a duration of three, so an extra tick after the end would
		// show as a larger loss.
		World->AdvanceSeconds(3.0);
		EXPECT_NEAR(100.f - Health->Health, Case.Expected, 1.e-3f) << "nothing beyond the duration";
		EXPECT_TRUE(Listener->Applied.IsEmpty()) << "no applied-hit event";
	}
	const UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(Player);
	ASSERT_NE(Statistics, nullptr);
	// The statistics add up what was really lost: 15 from the reduced case and 30 from the
	// bypassing one.
	EXPECT_NEAR(Statistics->GlobalStats.TotalDamageReceived, 45.f, 1.e-2f);
}

TEST_F(FPlayerHealthTest, RegenerationWaitsAfterAHitAndStopsAtTheCap)
{
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	Health->Health = 20.f;
	PointHit(5.f, AI);
	World->AdvanceSeconds(1.9);
	EXPECT_FLOAT_EQ(Health->Health, 15.f) << "the delay after a hit";
	World->AdvanceSeconds(0.5);
	EXPECT_GT(Health->Health, 15.f);
	World->AdvanceSeconds(5.0);
	EXPECT_FLOAT_EQ(Health->Health, 50.f) << "half of the maximum, as the skill says";
	World->AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(Health->Health, 50.f);

	// Damage over time does not restart the delay: regeneration follows at once.
	Health->ApplyDamageOverTime(3.f, 0.1f, AI->GetPawn(), true);
	// The damage lasts 0.1 s, so by now it has ended and the health is still a little below the
	// cap. Half a second more has to be enough to recover, which a restarted delay of about two
	// seconds would prevent.
	World->AdvanceSeconds(0.2);
	EXPECT_LT(Health->Health, 50.f);
	World->AdvanceSeconds(0.5);
	EXPECT_FLOAT_EQ(Health->Health, 50.f);

	// A loaded game below the cap starts at it.
	Health->Health = 10.f;
	Health->OnAfterLoad();
	EXPECT_FLOAT_EQ(Health->Health, 50.f);
}

// The bonus is a share of the base maximum: 0.5 x 100 adds 50 to the maximum and the same 50 to
// the current health, 80 to 130.
TEST_F(FPlayerHealthTest, BonusMaxHealthRaisesMaximumAndHeals)
{
	EXPECT_FLOAT_EQ(Health->MaxHealth, 100.f);
	Health->Health = 80.f;
	Abilities()->SetNumericAttributeBase(UAttributeSetBase::GetBonusMaxHealthAttribute(), 0.5f);
	EXPECT_FLOAT_EQ(Health->MaxHealth, 150.f);
	EXPECT_FLOAT_EQ(Health->Health, 130.f) << "the bonus is given as health";

	// The regeneration cap is read again with the new maximum.
	Abilities()->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusHealingAutoRegenerationAttribute(), 0.6f);
	// Dropping the bonus returns the maximum to 100, so with the new share of 0.6 the regeneration
	// must stop at 60.
	Abilities()->SetNumericAttributeBase(UAttributeSetBase::GetBonusMaxHealthAttribute(), 0.f);
	EXPECT_FLOAT_EQ(Health->MaxHealth, 100.f);
	Health->Health = 20.f;
	// Long enough to climb from 20 to the cap of 60, with no hit before it to start a delay.
	World->AdvanceSeconds(8.0);
	EXPECT_FLOAT_EQ(Health->Health, 60.f);
}

// ---- Healing ----

TEST_F(FPlayerHealthTest, HealingItemPlaysItsMontageThenHealsOverItsTime)
{
	// Heals 40 over 1 s after a montage of 0.5 s. The static keeps the class from being made twice
	// under one name.
	static UClass* Medkit = HealingItemClass(TEXT("PlayerHealthTestMedkit_C"), false, 40.f, 1.f, 0.5f);
	// The default object is used only to look up the montage. The backpack is given the class.
	AHealingItem* Item = Medkit->GetDefaultObject<AHealingItem>();

	Health->OnHealingPressed();
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("ShowNoDefensiveItem()")}) << "an empty backpack";
	EXPECT_FALSE(Health->IsHealing());

	Backpack->AddItemsOfClassToBackpack(Medkit, 2, false);
	ASSERT_EQ(Backpack->GetCurrentHealingItemsNum(), 2);
	Health->OnHealingPressed();
	EXPECT_FALSE(Health->IsHealing()) << "at full health an item that heals is kept";
	EXPECT_EQ(Backpack->GetCurrentHealingItemsNum(), 2);

	// Exactly the regeneration cap, so every point gained from here on comes from the item.
	Health->Health = 50.f;
	Health->OnHealingPressed();
	EXPECT_TRUE(Health->IsHealing());
	EXPECT_EQ(Listener->HealingStates, TArray<bool>{true});
	// With the weapon away the weapon component asks for the montage; it plays once.
	UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	if (!Anim->Montage_IsPlaying(Item->HealingAnimation))
	{
		Health->PlayHealMontage();
	}
	EXPECT_TRUE(Anim->Montage_IsPlaying(Item->HealingAnimation));
	World->AdvanceSeconds(0.3);
	EXPECT_FLOAT_EQ(Health->Health, 50.f) << "nothing before the montage ends";
	EXPECT_EQ(Backpack->GetCurrentHealingItemsNum(), 2);

	// 0.8 s since the start: the montage ended at 0.5 s, and the heal over time is under way.
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Backpack->GetCurrentHealingItemsNum(), 1) << "the item is used as the montage ends";
	EXPECT_GT(Health->Health, 50.f);
	// At 1.8 s the heal that began at about 0.5 s and lasts 1 s is over: 50 + 40 = 90, give or
	// take one frame's 40/60.
	World->AdvanceSeconds(1.0);
	// The heal counts whole frames until its time is reached: at most one frame's share more.
	EXPECT_NEAR(Health->Health, 90.f, 40.f / 60.f + 0.01f);
	EXPECT_FALSE(Health->IsHealing());
	EXPECT_EQ(Listener->HealingStates, (TArray<bool>{true, false}));
	EXPECT_EQ(UPlayerHealthTestNotify::Fired, 1) << "the montage's own notify, reached in play";
}

// Cutting the montage short must close the healing state and finish the weapon's action, yet leave
// both the item and the health as they were.
TEST_F(FPlayerHealthTest, InterruptedHealMontageEndsTheHealWithoutUsingTheItem)
{
	static UClass* Medkit = HealingItemClass(TEXT("PlayerHealthTestInterruptedMedkit_C"), false, 40.f, 1.f, 1.f);
	AHealingItem* Item = Medkit->GetDefaultObject<AHealingItem>();
	Backpack->AddItemsOfClassToBackpack(Medkit, 1, false);
	Health->Health = 50.f;
	Health->OnHealingPressed();
	UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	if (!Anim->Montage_IsPlaying(Item->HealingAnimation))
	{
		Health->PlayHealMontage();
	}
	// Well before the montage's notify at 0.9 s. The count of 1 checked below can therefore only
	// come from the interruption handling and not from playback.
	World->AdvanceSeconds(0.3);

	// Another montage takes the slot.
	Anim->Montage_Play(MakeMontage(0.5f), 1.f);
	World->Step();
	EXPECT_FALSE(Health->IsHealing());
	EXPECT_EQ(Listener->HealingStates, (TArray<bool>{true, false}));
	EXPECT_EQ(UPlayerHealthTestNotify::Fired, 1) << "the last notify is fired by hand";
	EXPECT_FLOAT_EQ(Player->WeaponComponent->ActionTimer, -1.f) << "the weapon's action ended";
	// Long enough for the original montage to have ended and for healing to show, had the heal
	// gone on in the background.
	World->AdvanceSeconds(1.5);
	EXPECT_FLOAT_EQ(Health->Health, 50.f);
	EXPECT_EQ(Backpack->GetCurrentHealingItemsNum(), 1);
}

// Three heals that need no montage: the kit, a direct heal over time, and the fuse box, whose
// amount comes from an attribute. All start above the regeneration cap of 50, so regeneration adds
// nothing to the sums.
TEST_F(FPlayerHealthTest, RepairKitHealsAtOnceAndFuseBoxesByTheSkill)
{
	static UClass* Kit = HealingItemClass(TEXT("PlayerHealthTestRepairKit_C"), true, 30.f, 1.f, 1.f);
	Backpack->AddItemsOfClassToBackpack(Kit, 2, false);
	Health->OnHealingPressed();
	EXPECT_FALSE(Health->IsHealing()) << "nothing to repair at full health";
	EXPECT_TRUE(Calls().IsEmpty());

	// 60 + 30 = 90 after the kit's healing time of 1 s.
	Health->Health = 60.f;
	Health->OnHealingPressed();
	EXPECT_TRUE(Health->IsHealing());
	EXPECT_TRUE(Calls().Contains(TEXT("ShowRepairWindow()")));
	EXPECT_EQ(Backpack->GetCurrentHealingItemsNum(), 1) << "used without a montage";
	EXPECT_TRUE(Listener->HealingStates.IsEmpty()) << "a repair kit announces no healing state";
	World->AdvanceSeconds(1.1);
	// Whole frames until the heal's time is reached: at most one frame's share more.
	EXPECT_NEAR(Health->Health, 90.f, 30.f / 60.f + 0.01f);
	EXPECT_FALSE(Health->IsHealing());

	// The repair-kit ability's heal and the fuse box's.
	Health->Health = 80.f;
	// 5 points in 0.5 s is 10 per second, so a frame too many adds 10/60, about 0.17.
	Health->StartHealOverTime(5.f, 0.5f);
	World->AdvanceSeconds(0.6);
	EXPECT_NEAR(Health->Health, 85.f, 10.f / 60.f + 0.01f);
	Health->Health = 70.f;
	// A quarter of the maximum of 100 is 25 points. Over 2 s that gives 12.5 by the first second,
	// 70 to 82.5, and 95 at the end.
	Player->Attributes->SetSkillBonusHealingRecoveryFuseBoxes(0.25f);
	Health->StartFuseBoxHealing(2.f);
	World->AdvanceSeconds(1.0);
	EXPECT_NEAR(Health->Health, 82.5f, 0.3f);
	World->AdvanceSeconds(1.2);
	EXPECT_NEAR(Health->Health, 95.f, 12.5f / 60.f + 0.01f);
	EXPECT_FALSE(Health->IsHealing());
}

// ---- Death ----

TEST_F(FPlayerHealthTest, DeathRunsItsStepsAndFreezesTheDeathPose)
{
	// With a length of 1 s and a blend-out of 0.25 s, the blend-out starts at 0.75 s. The blast
	// montage has other timings, so choosing it by mistake would also show in the freeze check.
	UAnimMontage* DeathMontage = MakeMontage(1.f, 0.25f);
	UAnimMontage* BlastMontage = MakeMontage(2.f, 0.5f);
	Health->DeathAnimations = {DeathMontage};
	Health->DeathExplosionAnimations = {BlastMontage};
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	const UMyGameInstance* GameInstance = UGlobalFunctionLibrary::GetMyGameInstance(Player);
	ASSERT_NE(GameInstance, nullptr);
	// Compared as a difference, so deaths already counted on the game instance do not matter.
	const int32 DeathsBefore = GameInstance->PlayerDeaths;
	AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(Player);
	ASSERT_TRUE(GameMode && GameMode->GameSession);
	const int32 MatchEndsBefore = GameMode->GameSession->NumMatchEndedNotifications;

	// At 5 health a lethal shot still gets through: the softened hit is larger than what is left.
	Health->Health = 5.f;
	// The softened hit is max(5 - 10, 0.3 x 100) = 30, more than the 5 points left. The causer's
	// name imitates a spawned blueprint instance, and the statistics event must report it without
	// the "_C_2" ending.
	PointHit(100.f, AI, Causer(EWeaponDamageCategory::Projectile, TEXT("BP_SniperRifle_C_2")));
	ASSERT_FALSE(Health->IsAlive());
	EXPECT_EQ(Listener->Deaths, 1);
	EXPECT_TRUE(Calls().Contains(TEXT("ShowWeaponCircle(false,true)")));
	EXPECT_TRUE(Controller->IsMoveInputIgnored());
	EXPECT_TRUE(Controller->IsLookInputIgnored());
	EXPECT_TRUE(Player->WeaponComponent->bNoWeaponMode);
	EXPECT_EQ(GameInstance->PlayerDeaths, DeathsBefore + 1);
	EXPECT_FALSE(Player->GameplayComponent->bVisibleForAI);
	EXPECT_EQ(GameMode->GameSession->NumMatchEndedNotifications, MatchEndsBefore + 1);
	// With its tick off the component cannot go on regenerating or healing a dead player.
	EXPECT_FALSE(Health->IsComponentTickEnabled());
	const UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(Player);
	ASSERT_TRUE(Statistics && !Statistics->SentEvents.IsEmpty());
	EXPECT_EQ(Statistics->SentEvents.Last().EventType, TEXT("character_events"));
	EXPECT_EQ(Statistics->SentEvents.Last().StringFields.FindRef(TEXT("death")), TEXT("BP_SniperRifle"));

	USkeletalMeshComponent* Mesh = Player->GetMesh();
	EXPECT_EQ(Mesh->GetAnimationMode(), EAnimationMode::AnimationSingleNode);
	EXPECT_EQ(Mesh->AnimationData.AnimToPlay, DeathMontage);
	// 0.7 s is just before the blend-out at 0.75 s, and the next 0.1 s passes it. Frozen later,
	// the body would already be blending out of the death pose.
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Mesh->bPauseAnims) << "the pose freezes at the start of the blend-out";
	World->AdvanceSeconds(0.1);
	EXPECT_TRUE(Mesh->bPauseAnims);

	// Dead: no regeneration, healing or further damage.
	Health->StartHealOverTime(50.f, 0.5f);
	// Twice the length of the requested heal, so a heal that was accepted would have raised the
	// health by now.
	World->AdvanceSeconds(1.0);
	EXPECT_LE(Health->Health, 0.f);
	EXPECT_EQ(GameInstance->PlayerDeaths, DeathsBefore + 1);
}

// 90 reaches the blast threshold, so the hit kills from 50 health. As a shot it would be softened
// to max(40, 27) = 40 and leave the player alive with 10.
TEST_F(FPlayerHealthTest, ExplosiveDeathPlaysTheBlastMontage)
{
	UAnimMontage* DeathMontage = MakeMontage(1.f);
	UAnimMontage* BlastMontage = MakeMontage(1.f);
	Health->DeathAnimations = {DeathMontage};
	Health->DeathExplosionAnimations = {BlastMontage};
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	Health->Health = 50.f;
	AnyHit(90.f, AI, Causer(EWeaponDamageCategory::Explosive));
	ASSERT_FALSE(Health->IsAlive());
	EXPECT_EQ(Player->GetMesh()->AnimationData.AnimToPlay, BlastMontage);
	const UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(Player);
	ASSERT_TRUE(Statistics && !Statistics->SentEvents.IsEmpty());
	// This causer was spawned without a name, so only the start, taken from its class, can be
	// relied on.
	EXPECT_TRUE(Statistics->SentEvents.Last().StringFields.FindRef(TEXT("death")).StartsWith(TEXT("PlayerHealthTestWeapon")));
}

// ---- Feedback ----

TEST_F(FPlayerHealthTest, LowHealthGlitchCyclesBothLayersAndTheMonitor)
{
	// The monitor actor's two events, answered as its blueprint would, with their values.
	static TArray<float> Opacities;
	// Static because the handlers of the class, which is made once per process, keep pointers to
	// both arrays. They are emptied below for the same reason.
	static TArray<float> Scales;
	// Built on the first run only; later runs reuse the class with its handlers.
	static UClass* MonitorClass = []()
	{
		UClass* Made = UClass::CreateDerivedClass(AChameleonBase::StaticClass(), nullptr, TEXT("PlayerHealthTestMonitor_C"));
		for (TPair<const TCHAR*, TArray<float>*> Event : {TPair<const TCHAR*, TArray<float>*>(TEXT("SetMembersInMonitorEffects"), &Opacities),
				 TPair<const TCHAR*, TArray<float>*>(TEXT("SetMonitorEffectsPictureScale"), &Scales)})
		{
			const UFunction* Function = AChameleonBase::StaticClass()->FindFunctionByName(Event.Key);
			TArray<float>* Values = Event.Value;
			Made->SetFunctionHandler(Event.Key, [Function, Values](UObject*, void* Parms)
			{
				// Stores the event's float parameters and ignores the others. The test expects as
				// many opacities as scales, so the two events have to come in pairs.
				for (TFieldIterator<FProperty> It(Function); It; ++It)
				{
					if (const FFloatProperty* Value = CastField<FFloatProperty>(*It))
					{
						Values->Add(Value->GetPropertyValue_InContainer(Parms));
					}
				}
			});
		}
		Made->AddToRoot();
		return Made;
	}();
	Opacities.Reset();
	Scales.Reset();
	// The player has to know the monitor before the glitch starts, or the events would have
	// nowhere to go.
	Player->SetChameleonPostProcess(World->Spawn<AChameleonBase>(MonitorClass));
	// Regeneration would lift 19.99 over the threshold of 20 and end the glitch while it is being
	// measured.
	Health->LifeRegenPerSecond = 0.f;
	ULightweightPostProcess* Hit = Health->GetPostProcessHitEffect();
	ULightweightPostProcess* Death = Health->GetPostProcessDeath();
	ASSERT_TRUE(Hit && Death);

	Health->Health = 20.f;
	EXPECT_FALSE(Health->IsNearDeath()) << "a fifth is not below a fifth";
	World->AdvanceSeconds(0.5);
	EXPECT_FLOAT_EQ(Hit->BlendWeight, 0.f);
	EXPECT_TRUE(Opacities.IsEmpty());

	Health->Health = 19.99f;
	EXPECT_TRUE(Health->IsNearDeath());
	// Half of the cycle of 1 s, where the rising and the falling curve both give 0.5 and the
	// picture scale is expected at 0.95.
	World->AdvanceSeconds(0.5);
	EXPECT_NEAR(Hit->BlendWeight, 0.5f, 0.02f);
	EXPECT_NEAR(Death->BlendWeight, 0.5f, 0.02f);
	ASSERT_FALSE(Opacities.IsEmpty());
	ASSERT_EQ(Opacities.Num(), Scales.Num());
	EXPECT_NEAR(Opacities.Last(), 0.5f, 0.02f);
	EXPECT_NEAR(Scales.Last(), 0.95f, 0.002f);
	// 1.1 s since the glitch began, which wraps to 0.1 in the second cycle.
	World->AdvanceSeconds(0.6);
	EXPECT_NEAR(Hit->BlendWeight, 0.1f, 0.03f) << "the cycle wraps after its second";

	Health->Health = 50.f;
	// One frame above the threshold has to clear both layers at once, whatever point the cycle had
	// reached.
	World->Step();
	EXPECT_FLOAT_EQ(Hit->BlendWeight, 0.f);
	EXPECT_FLOAT_EQ(Death->BlendWeight, 0.f);
}

TEST_F(FPlayerHealthTest, CameraShakeByAttackerTypeElseByHitSize)
{
	struct FCase
	{
		EAIType Type;
		float Damage;
		UClass* Expected;
	};
	// A threshold has to be exceeded, not just reached, and the highest one exceeded wins: 10
	// gives no shake, 11 and 30 the small one, 31 the medium one, 90 the large one. A humanoid's
	// shake comes from its type, so even a hit of 5, below every threshold, starts it.
	const FCase Cases[] = {
		{EAIType::Default, 5.f, nullptr},
		{EAIType::Default, 10.f, nullptr},
		{EAIType::Default, 11.f, UPlayerHealthTestShakeSmall::StaticClass()},
		{EAIType::Default, 30.f, UPlayerHealthTestShakeSmall::StaticClass()},
		{EAIType::Default, 31.f, UPlayerHealthTestShakeMedium::StaticClass()},
		{EAIType::Default, 90.f, UPlayerHealthTestShakeLarge::StaticClass()},
		{EAIType::Humanoid, 5.f, UPlayerHealthTestShakeHumanoid::StaticClass()},
	};
	ABaseAIController* Default = SpawnAttacker(2, EAIType::Default);
	ABaseAIController* Humanoid = SpawnAttacker(2, EAIType::Humanoid);
	ASSERT_TRUE(Default && Humanoid);
	ASSERT_NE(Controller->PlayerCameraManager, nullptr);
	for (const FCase& Case : Cases)
	{
		// Full health keeps the hit of 90 from being lethal, so neither softening nor death
		// disturbs the case.
		Health->Health = 100.f;
		// Stops at once, without blending out, so a shake from the case before is not found among
		// the active ones.
		Controller->PlayerCameraManager->StopAllCameraShakes(true);
		AnyHit(Case.Damage, Case.Type == EAIType::Humanoid ? Humanoid : Default);
		TArray<FActiveCameraShakeInfo> Active;
		// Without a shake modifier the list stays empty, which fails the cases that expect a
		// shake.
		if (const UCameraModifier_CameraShake* Shakes = Controller->PlayerCameraManager->CachedCameraShakeMod)
		{
			Shakes->GetActiveCameraShakes(Active);
		}
		SCOPED_TRACE(Case.Damage);
		if (!Case.Expected)
		{
			EXPECT_TRUE(Active.IsEmpty());
			continue;
		}
		ASSERT_EQ(Active.Num(), 1);
		EXPECT_EQ(Active[0].ShakeInstance->GetClass(), Case.Expected);
	}
}

// An effect with a curve takes its weight and its length from the curve. One without stays at full
// weight for its maximum duration. Either way it must end switched off with a weight of 0.
TEST_F(FPlayerHealthTest, DamageTypeEffectFollowsItsCurveOrLastsItsDuration)
{
	struct FCase
	{
		TSubclassOf<UDamageType> Type;
		float WeightAfterQuarter;
		float Length;
	};
	FDamageTypeEffect WithCurve;
	WithCurve.PostProcessBlendWeightCurve = MakeCurve({{0.f, 0.f}, {0.5f, 1.f}});
	// Longer than the curve's 0.5 s. The effect is checked to be over after 0.75 s, so this
	// duration must not prolong it.
	WithCurve.MaxDuration = 3.f;
	FDamageTypeEffect WithoutCurve;
	WithoutCurve.MaxDuration = 0.3f;
	Health->DamageTypePostProcessEffects.Add(UPlayerHealthTestCurveDamageType::StaticClass(), WithCurve);
	Health->DamageTypePostProcessEffects.Add(UPlayerHealthTestDamageType::StaticClass(), WithoutCurve);
	ABaseAIController* AI = SpawnAttacker();
	ASSERT_NE(AI, nullptr);
	ULightweightPostProcess* Effect = Health->GetPostProcessDamageType();
	ASSERT_NE(Effect, nullptr);

	for (const FCase& Case : {FCase{UPlayerHealthTestCurveDamageType::StaticClass(), 0.5f, 0.5f}, FCase{UPlayerHealthTestDamageType::StaticClass(), 1.f, 0.3f}})
	{
		// The game's radial damage enters through the health's own take-damage.
		Health->Health = 100.f;
		Health->TakeDamage(5.f, FDamageEvent(Case.Type), AI, nullptr);
		EXPECT_TRUE(Health->IsDamageTypeEffectActive());
		EXPECT_TRUE(Effect->bIsEnabled);
		// Halfway along the curve from 0 to 1 over 0.5 s the weight is 0.5. The effect without a
		// curve is still at 1, with 0.05 s of its 0.3 s left.
		World->AdvanceSeconds(0.25);
		EXPECT_NEAR(Effect->BlendWeight, Case.WeightAfterQuarter, 0.05f);
		// A full length more on top of the quarter second, so the effect has surely ended: 0.75 s
		// for the curve, 0.55 s for the plain duration.
		World->AdvanceSeconds(Case.Length);
		EXPECT_FALSE(Health->IsDamageTypeEffectActive());
		EXPECT_FALSE(Effect->bIsEnabled);
		EXPECT_FLOAT_EQ(Effect->BlendWeight, 0.f);
	}
	// A type without an entry starts nothing.
	Health->TakeDamage(5.f, FDamageEvent(UDamageType::StaticClass()), AI, nullptr);
	// The previous effect was already found inactive in the loop, so an active one here could only
	// come from this hit.
	EXPECT_FALSE(Health->IsDamageTypeEffectActive());
}
