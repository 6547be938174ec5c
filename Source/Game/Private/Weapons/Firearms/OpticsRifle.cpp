#include "Weapons/Firearms/OpticsRifle.h"

#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Online/GameStatistics.h"
#include "Player/FPPCharacter.h"
#include "HUD/FPPHudWidget.h"
#include "TimerManager.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"

namespace OpticsRiflePrivate
{
constexpr float ThresholdStart = 0.2f;
constexpr float ThresholdEnd = 0.7f;
constexpr int32 Strength = 5;
const FName EmissiveParameter(TEXT("Emissive Color&Power"));

// Towards Target at Speed: the share dt × Speed of the way, at once when nearly there.
float MoveTowards(float Current, float Target, float DeltaTime, float Speed)
{
	const float Distance = Target - Current;
	if (Distance * Distance < 1e-8f)
	{
		return Target;
	}
	return Current + Distance * FMath::Clamp(DeltaTime * Speed, 0.f, 1.f);
}
}

AOpticsRifle::AOpticsRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float AOpticsRifle::ClipFill() const
{
	const int32 ClipSize = GetAmmoPerClip();
	return ClipSize > 0 ? float(CurrentAmmoInClip) / float(ClipSize) : 0.f;
}

void AOpticsRifle::BeginPlay()
{
	Super::BeginPlay();
	if (WeaponMesh)
	{
		Mat1 = WeaponMesh->CreateDynamicMaterialInstance(0);
		Mat2 = WeaponMesh->CreateDynamicMaterialInstance(1);
	}
	if (UWorld* World = GetWorld())
	{
		TWeakObjectPtr<AOpticsRifle> WeakThis = this;
		FTimerHandle FirstGlow;
		World->GetTimerManager().SetTimer(FirstGlow, FTimerDelegate::CreateWeakLambda(this, [WeakThis]()
		{
			if (AOpticsRifle* Rifle = WeakThis.Get())
			{
				Rifle->GlowLevel = Rifle->ClipFill();
				Rifle->SetEmissiveLevel(Rifle->GlowLevel);
			}
		}), 0.05f, false);
	}
}

void AOpticsRifle::SetEmissiveLevel(float Level)
{
	const FLinearColor Color(LerpToColor.R * Level, LerpToColor.G * Level, LerpToColor.B * Level, LerpToColor.A * Level);
	if (Mat1)
	{
		Mat1->SetVectorParameterValue(OpticsRiflePrivate::EmissiveParameter, Color);
	}
	if (Mat2)
	{
		Mat2->SetVectorParameterValue(OpticsRiflePrivate::EmissiveParameter, Color);
	}
}

void AOpticsRifle::Tick(float DeltaSeconds)
{
	using namespace OpticsRiflePrivate;
	Super::Tick(DeltaSeconds);
	if (bIsReloading && !IsClipFull())
	{
		GlowLevel = MoveTowards(GlowLevel, 0.f, DeltaSeconds, 20.f);
	}
	else if (CurrentAmmoInClip > 0)
	{
		const float Fill = ClipFill();
		const float Target = PlasmaCurve ? PlasmaCurve->GetFloatValue(Fill) : Fill;
		GlowLevel = MoveTowards(GlowLevel, Target, DeltaSeconds, 5.f);
	}
	else
	{
		GlowLevel = MoveTowards(GlowLevel, 0.f, DeltaSeconds, 1.f);
	}
	SetEmissiveLevel(GlowLevel);
}

void AOpticsRifle::Shoot()
{
	using namespace OpticsRiflePrivate;
	// The rifle's own shot: the ammunition is this rifle's step.
	ARifle::Shoot();
	if (bConsumesAmmo)
	{
		CurrentAmmoInClip -= 1;
		if (GetWeaponConfig().bHasInfiniteAmmo || IsInfiniteAmmoEnabled(true))
		{
			const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwnerCharacter());
			if (Player && Player->FPPHUDWidget)
			{
				Player->FPPHUDWidget->OnAmmoAmountChanged();
			}
		}
		else if (UBackpack* Backpack = AmmoItem ? UBackpack::GetFromWorldContext(this) : nullptr)
		{
			Backpack->ConsumeItemsOfClass(AmmoItem.Get(), 1);
		}
	}
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->CountBulletShot(this, 1);
	}

	const APawn* Pawn = GetOwnerCharacter();
	AMyPlayerController* Controller = Pawn ? Cast<AMyPlayerController>(Pawn->GetController()) : nullptr;
	UWorld* World = GetWorld();
	if (!Controller || !World)
	{
		return;
	}
	Controller->SetGamepadTriggerThreshold(false, false, ThresholdStart, ThresholdEnd, Strength);
	// Re-armed after one shot interval (with a little slack); every shot arms its own timer.
	TWeakObjectPtr<AMyPlayerController> WeakController = Controller;
	TWeakObjectPtr<AOpticsRifle> WeakRifle = this;
	FTimerDelegate ReArm = FTimerDelegate::CreateLambda([WeakController, WeakRifle]()
	{
		AMyPlayerController* ShotController = WeakController.Get();
		const AOpticsRifle* Rifle = WeakRifle.Get();
		if (ShotController && Rifle && Rifle->CurrentAmmoInClip >= Rifle->GetWeaponConfig().AmmoPerShot)
		{
			ShotController->SetGamepadTriggerThreshold(true, false, ThresholdStart, ThresholdEnd, Strength);
		}
	});
	FTimerHandle Unkept;
	World->GetTimerManager().SetTimer(Unkept, ReArm, 60.f / (GetRateOfFire() + 5.f), false);
}

void AOpticsRifle::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}
