// Backpack items in a running world: what a new item class stacks like, the exploding item's one
// explosion (the noise for the AI, radial damage with a forced target behind a wall, the impact
// effect under it from the effect pool, the blueprint's end event), the HUD's explosion warning,
// the chip's boost from the player's tech skill, and the blast range.

#include "AbilitySystemComponent.h"
#include "Blueprint/UserWidget.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HUD/HUDWidget.h"
#include "Interaction/Effects/EffectsPool.h"
#include "ItemsTestTypes.h"
#include "RecordingHitEffect.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/Package.h"
#include "Weapons/Inventory/BombDetonatorMockItem.h"
#include "Weapons/Inventory/BombItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Damage/ExplosionIndicatorComponent.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Inventory/IntelData.h"
#include "Weapons/Weapon.h"

#include <gtest/gtest.h>

namespace ItemsTestsPrivate
{
// What the blueprints of the explosive and the HUD saw, in order.
TArray<FString>& EventLog()
{
	static TArray<FString> Log;
	return Log;
}

AActor* ActorParameter(UClass* Owner, FName Function, FName Parameter, void* Parms)
{
	const UFunction* Found = Owner->FindFunctionByName(Function);
	return *Found->FindPropertyByName(Parameter)->ContainerPtrToValuePtr<AActor*>(Parms);
}

// The HUD as its widget blueprint would be: it notes every warning asked for.
UClass* WarningHudClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("ItemsTestHUD_C"));
		Made->SetFunctionHandler(TEXT("CreateExplosionIndicator"), [](UObject*, void* Parms)
		{
			AActor* Actor = ActorParameter(UHUDWidget::StaticClass(), TEXT("CreateExplosionIndicator"), TEXT("ExplodingActor"), Parms);
			EventLog().Add(TEXT("Create ") + (Actor ? Actor->GetName() : FString(TEXT("none"))));
		});
		Made->SetFunctionHandler(TEXT("DestroyExplosionIndicator"), [](UObject*, void* Parms)
		{
			AActor* Actor = ActorParameter(UHUDWidget::StaticClass(), TEXT("DestroyExplosionIndicator"), TEXT("ExplodingActor"), Parms);
			EventLog().Add(TEXT("Destroy ") + (Actor ? Actor->GetName() : FString(TEXT("none"))));
		});
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

// An explosive as its blueprint would be: OnExplosion is noted. The warned one asks for the
// HUD's warning while it exists.
UClass* MakeExplosiveClass(const TCHAR* Name, bool bShowingIndicator)
{
	UClass* Made = UClass::CreateDerivedClass(AExplodingItem::StaticClass(), nullptr, Name);
	Made->SetFunctionHandler(TEXT("OnExplosion"), [](UObject* Self, void*) { EventLog().Add(TEXT("OnExplosion ") + Self->GetName()); });
	Made->GetDefaultObject<AExplodingItem>()->bIsShowingIndicator = bShowingIndicator;
	Made->AddToRoot();
	return Made;
}

UClass* ExplosiveClass()
{
	static UClass* Class = MakeExplosiveClass(TEXT("ItemsTestExplosive_C"), false);
	return Class;
}

UClass* WarnedExplosiveClass()
{
	static UClass* Class = MakeExplosiveClass(TEXT("ItemsTestWarnedExplosive_C"), true);
	return Class;
}

// Every actor noise of the test, in place of the AI's hearing; the AI's handler comes back after.
struct FHeardNoise
{
	AActor* Maker = nullptr;
	float Loudness = 0.f;
	APawn* Instigator = nullptr;
	FVector Location = FVector::ZeroVector;
	float MaxRange = -1.f;
	FName Tag;
};

TArray<FHeardNoise>& HeardNoises()
{
	static TArray<FHeardNoise> Noises;
	return Noises;
}

struct FScopedNoiseRecorder
{
	FScopedNoiseRecorder()
	{
		HeardNoises().Reset();
		AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic([](AActor* Maker, float Loudness, APawn* Instigator, const FVector& Location, float MaxRange, FName Tag)
		{
			HeardNoises().Add({Maker, Loudness, Instigator, Location, MaxRange, Tag});
		}));
	}
	~FScopedNoiseRecorder() { AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UAIPerceptionSystem::MakeNoiseImpl)); }
};
} // namespace ItemsTestsPrivate

// The game's mode and state with the player standing far from where the items go off.
class FItemsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ItemsTestsPrivate::EventLog().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Player->SetActorLocation(FVector(0.0, 5000.0, 100.0));
		World->Step();
	}

	void GiveHud()
	{
		Controller->HUDObject = NewObject<UHUDWidget>(Controller, ItemsTestsPrivate::WarningHudClass());
	}

	AItemsTestVictim* AddBox(const FVector& Location, const FVector& HalfSize, bool bVictim)
	{
		AItemsTestVictim* Box = World->Spawn<AItemsTestVictim>(AItemsTestVictim::StaticClass(), FTransform(Location));
		Box->Box->SetBoxExtent(HalfSize);
		// Floors and walls stop traces and blasts but take no damage.
		Box->SetCanBeDamaged(bVictim);
		return Box;
	}

	AExplodingItem* AddExplosive(UClass* Class, const FTransform& Transform = FTransform(FVector(0.0, 0.0, 30.0)))
	{
		return World->Spawn<AExplodingItem>(Class, Transform);
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
};

TEST_F(FItemsTest, NewItemClassesStartFromTheirDesignDefaults)
{
	const AItemsTestPlainItem* Plain = GetDefault<AItemsTestPlainItem>();
	EXPECT_EQ(Plain->MaxItemsInSlot, 10) << "a new item class stacks 10 per slot";
	EXPECT_FALSE(Plain->bDoubleSpan) << "and takes one slot span";
	EXPECT_EQ(Plain->AssociatedWeaponClass.Get(), nullptr);
	EXPECT_EQ(Plain->VRSocketName, NAME_None);

	const AHealingItem* Healing = GetDefault<AHealingItem>();
	EXPECT_TRUE(Healing->bIsChangingHealth);
	EXPECT_FALSE(Healing->bIsRepairKit);
	EXPECT_EQ(Healing->HealingAnimation.Get(), nullptr);
	EXPECT_FLOAT_EQ(Healing->HealingTime, 1.f);

	const AChipItem* Chip = GetDefault<AChipItem>();
	EXPECT_EQ(Chip->ConnectionType, EChipConnectionType::Omni);
	EXPECT_EQ(Chip->Boost, 0);
	EXPECT_EQ(Chip->GameType, ENewGameType::Default);

	// A spawned explosive: its mesh is the root, the warning component is its own.
	AExplodingItem* Explosive = AddExplosive(AExplodingItem::StaticClass());
	ASSERT_NE(Explosive, nullptr);
	ASSERT_NE(Explosive->Mesh, nullptr);
	EXPECT_EQ(Explosive->GetRootComponent(), Explosive->Mesh);
	EXPECT_EQ(Explosive->Mesh->GetFName(), FName(TEXT("MainMesh")));
	ASSERT_NE(Explosive->ExplosionIndicatorComponent, nullptr);
	EXPECT_EQ(Explosive->ExplosionIndicatorComponent->GetFName(), FName(TEXT("ExplosionIndicator")));
	EXPECT_TRUE(Explosive->ExplosionIndicatorComponent->PrimaryComponentTick.bCanEverTick);
	EXPECT_FALSE(Explosive->bIsShowingIndicator);
	EXPECT_EQ(Explosive->ImpactTemplate.Get(), nullptr);
	EXPECT_EQ(Explosive->ExplosionNoise, 0.f);
	EXPECT_FALSE(Explosive->bTraceToFloor);
	EXPECT_EQ(Explosive->DamageParams.BaseDamage, 0.f);
	EXPECT_EQ(Explosive->DamageParams.MinimumDamage, 0.f);
	EXPECT_EQ(Explosive->DamageParams.InnerRadius, 0.f);
	EXPECT_EQ(Explosive->DamageParams.OuterRadius, 0.f);
	EXPECT_EQ(Explosive->DamageParams.DamageFalloff, 1.f);
	EXPECT_EQ(Explosive->DamageType.Get(), UExplosiveDamageType::StaticClass());
	EXPECT_EQ(Explosive->GetTimeToExplode(), 0.f);
	EXPECT_FALSE(Explosive->HasExploded());

	// A bomb is switched by the activations manager and may tick; its detonator stand-in is a bomb.
	ABombItem* Bomb = World->Spawn<ABombItem>(ABombDetonatorMockItem::StaticClass(), FTransform(FVector(500.0, 0.0, 30.0)));
	ASSERT_NE(Bomb, nullptr);
	ASSERT_NE(Bomb->GameplayActivationComponent, nullptr);
	EXPECT_EQ(Bomb->GameplayActivationComponent->GetFName(), FName(TEXT("GameplayActivationComponent")));
	EXPECT_TRUE(Bomb->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Bomb->GetRootComponent(), Bomb->Mesh);
}

TEST_F(FItemsTest, AnExplosionHappensOnceAndAlwaysReachesItsForcedTarget)
{
	using namespace ItemsTestsPrivate;
	FScopedNoiseRecorder Noises;
	// The blast at (0, 0, 30): one victim in the open, one behind a wall that is forced to take the
	// blast, one behind another wall that is not.
	AItemsTestVictim* Open = AddBox(FVector(150.0, 0.0, 30.0), FVector(20.0), true);
	AddBox(FVector(-100.0, 0.0, 30.0), FVector(10.0, 80.0, 80.0), false);
	AItemsTestVictim* Forced = AddBox(FVector(-200.0, 0.0, 30.0), FVector(20.0), true);
	AddBox(FVector(0.0, 100.0, 30.0), FVector(80.0, 10.0, 80.0), false);
	AItemsTestVictim* Hidden = AddBox(FVector(0.0, 200.0, 30.0), FVector(20.0), true);
	AExplodingItem* Explosive = AddExplosive(ExplosiveClass());
	ASSERT_NE(Explosive, nullptr);
	Explosive->DamageParams = FRadialDamageParams(60.f, 0.f, 400.f, 400.f, 1.f);
	Explosive->ExplosionNoise = 2.5f;
	Explosive->SetInstigator(Player);
	World->Step();

	Explosive->ExplodeForcedTarget(Forced);
	Explosive->ExplodeForcedTarget(Forced);
	Explosive->Explode();

	EXPECT_TRUE(Explosive->HasExploded());
	EXPECT_EQ(Open->Damage, TArray<float>{60.f});
	EXPECT_EQ(Forced->Damage, TArray<float>{60.f}) << "the forced target takes the blast through the wall, once";
	EXPECT_TRUE(Hidden->Damage.IsEmpty()) << "a wall still shelters anything not forced";
	EXPECT_EQ(Open->Causers, TArray<AActor*>{Explosive});
	EXPECT_EQ(EventLog(), TArray<FString>{TEXT("OnExplosion ") + Explosive->GetName()});

	ASSERT_EQ(HeardNoises().Num(), 1) << "one bang for the AI";
	const FHeardNoise& Noise = HeardNoises()[0];
	EXPECT_EQ(Noise.Maker, Explosive);
	EXPECT_FLOAT_EQ(Noise.Loudness, 2.5f);
	EXPECT_EQ(Noise.Instigator, Player);
	EXPECT_EQ(Noise.Location, FVector(0.0, 0.0, 30.0));
	EXPECT_EQ(Noise.MaxRange, 0.f);
	EXPECT_EQ(Noise.Tag, FName(TEXT("TAG_SoundExplosion")));
}

TEST_F(FItemsTest, TheBlastDealsTheItemsOwnBaseDamage)
{
	// Falloff to nothing at the outer radius: a victim half-way takes half.
	AItemsTestVictim* Near = AddBox(FVector(100.0, 0.0, 30.0), FVector(20.0), true);
	// Its near face is 200 from the blast.
	AItemsTestVictim* HalfWay = AddBox(FVector(0.0, -205.0, 30.0), FVector(5.0), true);
	AExplodingItem* Explosive = AddExplosive(AItemsTestDoubleExplosive::StaticClass());
	ASSERT_NE(Explosive, nullptr);
	Explosive->DamageParams = FRadialDamageParams(30.f, 0.f, 100.f, 300.f, 1.f);
	World->Step();

	Explosive->Explode();
	EXPECT_EQ(Near->Damage, TArray<float>{60.f}) << "the subclass's base damage, in full within the inner radius";
	ASSERT_EQ(HalfWay->Damage.Num(), 1);
	EXPECT_NEAR(HalfWay->Damage[0], 30.f, 1.f) << "and fallen off half-way out";
}

TEST_F(FItemsTest, TheImpactEffectLandsWhereTheTraceUnderTheItemHits)
{
	using namespace ItemsTestsPrivate;
	// A floor whose top is at Z 0; the items float 30 above it, on their sides (rolled 90 degrees)
	// or upright.
	AddBox(FVector(0.0, 0.0, -10.0), FVector(2000.0, 2000.0, 10.0), false);
	struct FCase
	{
		const char* Name;
		FRotator Rotation;
		bool bTraceToFloor;
		float Height;
		bool bExpectFloor;
	};
	const FCase Cases[] = {
		{"upright, along its own down axis", FRotator::ZeroRotator, false, 30.f, true},
		{"on its side, its own down axis misses the floor", FRotator(0.0, 0.0, 90.0), false, 30.f, false},
		{"on its side, straight down", FRotator(0.0, 0.0, 90.0), true, 30.f, true},
		{"too high for the trace", FRotator::ZeroRotator, false, 80.f, false},
	};
	double X = 0.0;
	for (const FCase& Case : Cases)
	{
		X += 300.0;
		const FVector Location(X, 0.0, Case.Height);
		AExplodingItem* Explosive = AddExplosive(ExplosiveClass(), FTransform(Case.Rotation, Location));
		ASSERT_NE(Explosive, nullptr) << Case.Name;
		Explosive->ImpactTemplate = ARecordingHitEffect::StaticClass();
		Explosive->bTraceToFloor = Case.bTraceToFloor;
		World->Step();

		// Whatever the pool had in use before stays put; the new effect is the last handed out.
		FPooledEffectList* Entry = FEffectsPool::Get().EffectActorPools.Find(ARecordingHitEffect::StaticClass());
		const int32 InUseBefore = Entry ? Entry->InUseList.Num() : 0;
		Explosive->Explode();
		Explosive->Explode();
		Entry = FEffectsPool::Get().EffectActorPools.Find(ARecordingHitEffect::StaticClass());
		ASSERT_NE(Entry, nullptr) << Case.Name;
		ASSERT_EQ(Entry->InUseList.Num(), InUseBefore + 1) << Case.Name << ": one effect per explosion";
		const ARecordingHitEffect* Effect = Cast<ARecordingHitEffect>(Entry->InUseList.Last());
		ASSERT_NE(Effect, nullptr) << Case.Name;
		EXPECT_EQ(Effect->Plays, 1) << Case.Name;
		EXPECT_EQ(Effect->GetOwner(), Explosive) << Case.Name;
		if (Case.bExpectFloor)
		{
			EXPECT_NEAR(Effect->PlayedAt.X, X, 1e-3) << Case.Name;
			EXPECT_NEAR(Effect->PlayedAt.Z, 0.0, 1e-3) << Case.Name << ": on the floor's top";
			EXPECT_NEAR(Effect->PlayedFacing.Pitch, 90.0, 1e-3) << Case.Name << ": facing the floor's normal";
			EXPECT_TRUE(Effect->SurfaceHit.bBlockingHit) << Case.Name;
		}
		else
		{
			EXPECT_NEAR(FVector::Dist(Effect->PlayedAt, Location), 0.0, 1e-3) << Case.Name << ": at the item";
			EXPECT_TRUE(Effect->PlayedFacing.Equals(Explosive->GetActorRotation(), 1e-3)) << Case.Name << ": as the item faces";
			EXPECT_FALSE(Effect->SurfaceHit.bBlockingHit) << Case.Name;
		}
	}
}

TEST_F(FItemsTest, TheHudWarnsAboutAnExplosiveUntilItGoesOff)
{
	using namespace ItemsTestsPrivate;
	GiveHud();
	AExplodingItem* Warned = AddExplosive(WarnedExplosiveClass());
	ASSERT_NE(Warned, nullptr);
	const FString Name = Warned->GetName();
	EXPECT_EQ(EventLog(), TArray<FString>{TEXT("Create ") + Name}) << "begin play asks for the warning";
	EXPECT_TRUE(Warned->ExplosionIndicatorComponent->IsShowing());

	Warned->ExplosionIndicatorComponent->Show(Warned);
	EXPECT_EQ(EventLog().Num(), 1) << "a shown warning is not made twice";

	Warned->Explode();
	Warned->Explode();
	const TArray<FString> Expected = {TEXT("Create ") + Name, TEXT("Destroy ") + Name, TEXT("OnExplosion ") + Name, TEXT("Destroy ") + Name};
	EXPECT_EQ(EventLog(), Expected) << "the warning goes first, and again for a dud";
	EXPECT_FALSE(Warned->ExplosionIndicatorComponent->IsShowing());

	// Once hidden, the warning can be made again; an actor that is no explosive gets none.
	Warned->ExplosionIndicatorComponent->Show(Warned);
	EXPECT_EQ(EventLog().Last(), TEXT("Create ") + Name);
	EventLog().Reset();
	AItemsTestVictim* NotExplosive = AddBox(FVector(0.0, -300.0, 30.0), FVector(20.0), true);
	UExplosionIndicatorComponent* Loose = NewObject<UExplosionIndicatorComponent>(NotExplosive);
	Loose->Show(NotExplosive);
	Loose->Hide(NotExplosive);
	EXPECT_TRUE(EventLog().IsEmpty());
	EXPECT_FALSE(Loose->IsShowing());

	// Without warning, an explosive never asks; without a HUD the warning still counts as shown.
	AExplodingItem* Plain = AddExplosive(ExplosiveClass());
	Plain->Explode();
	EXPECT_EQ(EventLog(), TArray<FString>{TEXT("OnExplosion ") + Plain->GetName()});
	Controller->HUDObject = nullptr;
	AExplodingItem* Headless = AddExplosive(WarnedExplosiveClass());
	EXPECT_TRUE(Headless->ExplosionIndicatorComponent->IsShowing());
}

TEST_F(FItemsTest, AChipsBoostGrowsWithThePlayersTechSkill)
{
	struct FCase
	{
		const char* Name;
		int32 Boost;
		bool bAttributes;
		float TechExp;
		float Expected;
	};
	// The player starts without attributes; the first case with them gives the player a set.
	const FCase Cases[] = {
		{"a player without attributes", 10, false, 0.5f, 10.f},
		{"half the boost again", 10, true, 0.5f, 15.f},
		{"no skill yet", 10, true, 0.f, 10.f},
		{"a chip without strength", 0, true, 0.5f, 0.f},
	};
	UAbilitySystemComponent* Abilities = Player->GetAbilitySystemComponent();
	ASSERT_NE(Abilities, nullptr);
	for (const FCase& Case : Cases)
	{
		if (Case.bAttributes && Abilities->GetSpawnedAttributes().IsEmpty())
		{
			Abilities->AddSpawnedAttribute(NewObject<UAttributeSetBase>(Player));
		}
		if (Case.bAttributes)
		{
			Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusTechExpAttribute(), Case.TechExp);
		}
		// The chip takes the player's attributes as it comes into play.
		AChipItem* Chip = World->Spawn<AChipItem>(AChipItem::StaticClass());
		ASSERT_NE(Chip, nullptr) << Case.Name;
		Chip->SpecifyChipData(EChipConnectionType::LShape, Case.Boost, 2, 1);
		EXPECT_FLOAT_EQ(Chip->GetBoostValue(), Case.Expected) << Case.Name;
		EXPECT_EQ(Chip->ConnectionType, EChipConnectionType::LShape) << Case.Name;
		EXPECT_EQ(Chip->RotationOffset, 2) << Case.Name;
		EXPECT_EQ(Chip->ChipTier, 1) << Case.Name;
	}
}

TEST_F(FItemsTest, TheBlastRangeIsTheLargerRadius)
{
	struct FCase
	{
		float Inner;
		float Outer;
		float Expected;
	};
	const FCase Cases[] = {{200.f, 500.f, 500.f}, {600.f, 300.f, 600.f}, {0.f, 0.f, 0.f}};
	AExplodingItem* Item = AddExplosive(AExplodingItem::StaticClass());
	ASSERT_NE(Item, nullptr);
	for (const FCase& Case : Cases)
	{
		Item->DamageParams.InnerRadius = Case.Inner;
		Item->DamageParams.OuterRadius = Case.Outer;
		EXPECT_EQ(Item->GetExplosionRange(), Case.Expected) << Case.Inner << " / " << Case.Outer;
		// The HUD's warning reads the same range through the explosives' interface.
		EXPECT_EQ(Cast<IExplodingIndicatorInterface>(Item)->GetExplosionRange(), Case.Expected);
	}
}
