/*
 * Places and colours the crosshair lines for the rifle in hand. Update computes the spread, moves
 * the lines and, if enabled, recolours them from what the player aims at; other weapons leave them
 * as they were. Visibility changes pass through the SetVisibility override, so the user's
 * crosshair option also governs the timed hiding.
 */
#include "HUD/Reticle.h"

#include "Characters/Components/WeaponComponent.h"
#include "Components/Image.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/World.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/FPPWeaponComponent.h"

UReticle::UReticle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UReticle::Update(AWeapon* CurrentWeapon)
{
	UpdateSpreadExpanidng(CurrentWeapon);
}

void UReticle::UpdateSpreadExpanidng(AWeapon* CurrentWeapon)
{
	const AFPPRifle* Rifle = Cast<AFPPRifle>(CurrentWeapon);
	if (!Rifle)
	{
		return;
	}
	PlaceLines(Rifle->GetCurrentSpread() * Rifle->FPPWeaponConfig.PixelSpreadPerDegree + Rifle->FPPWeaponConfig.MinPixelSpread);
	if (bUpdateCrosshairColor)
	{
		UpdateCrosshairColor(CurrentWeapon);
	}
}

void UReticle::PlaceLines(float Spread)
{
	// The order fixes the meaning of Lines: bottom, left, right, top, as screen Y grows downwards.
	// Missing lines are skipped.
	const FVector2D Offsets[] = {FVector2D(0.0, Spread), FVector2D(-Spread, 0.0), FVector2D(Spread, 0.0), FVector2D(0.0, -Spread)};
	for (int32 Index = 0; Index < 4 && Index < Lines.Num(); ++Index)
	{
		if (UImage* Line = Lines[Index])
		{
			Line->SetRenderTranslation(Offsets[Index]);
		}
	}
}

void UReticle::UpdateCrosshairColor(AWeapon* CurrentWeapon)
{
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	const UFPPMovementComponent* Movement = Player ? Cast<UFPPMovementComponent>(Player->GetMovementComponent()) : nullptr;
	if (!Movement)
	{
		return;
	}
	FLinearColor Color = AimingAtNeutralColor;
	// Tested before the enemy flag, so the friendly case wins if both are set.
	if (Player->bAimingAtFriendly)
	{
		// With friendly fire on, a friend under the crosshair is a target like any other.
		const bool bCanHurtFriend = Player->ShouldShowAlternateReticle() && Player->WeaponComponent && Player->WeaponComponent->CanDamageAllies();
		Color = bCanHurtFriend ? AimingAtEnemyColor : AimingAtFriendlyColor;
	}
	else if (Player->bAimingAtEnemy)
	{
		Color = AimingAtEnemyColor;
	}
	const AFPPRifle* Rifle = Cast<AFPPRifle>(CurrentWeapon);
	const bool bFades = Rifle && Rifle->FPPWeaponConfig.bReticleDissappearWhenAiming;
	float Opacity = Color.A;
	if (bFades)
	{
		const float Speed = Movement->Velocity.Size();
		const float SprintRange = Movement->MaxSpeedSprinting - Movement->MaxWalkSpeed;
		// Share of the way from walking to sprinting speed: walking 400, sprinting 600 and moving
		// at 500 give 0.5. Equal speeds would divide by zero, hence the check.
		const float Run = SprintRange != 0.f ? (Speed - Movement->MaxWalkSpeed) / SprintRange : 0.f;
		const float Aim = Player->AimingComponent ? Player->AimingComponent->GetAimProgress() : 0.f;
		// The stronger effect wins rather than adding up: Aim 0.3 and Run 0.5 leave opacity 0.5.
		// Below walking speed Run is negative, so Aim decides.
		Opacity = 1.f - FMath::Max(Aim, Run);
	}
	for (UImage* Line : Lines)
	{
		if (Line)
		{
			Line->SetColorAndOpacity(FLinearColor(Color.R, Color.G, Color.B, Opacity));
		}
	}
}

// Calling again while hidden restarts the same timer, so the wait counts from the latest call.
void UReticle::HideForSomeTime(float DeltaTime)
{
	SetVisibility(ESlateVisibility::Hidden);
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The HUD may be torn down before the timer ends; a gone reticle is left alone.
	TWeakObjectPtr<UReticle> WeakThis(this);
	World->GetTimerManager().SetTimer(HideTimerHandle, FTimerDelegate::CreateLambda([WeakThis]() {
		if (UReticle* Reticle = WeakThis.Get())
		{
			Reticle->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
		}
	}), DeltaTime, false);
}

void UReticle::SetVisibility(ESlateVisibility InVisibility)
{
	// Read at each call, so a changed option takes effect at the next visibility change; missing
	// settings count as on.
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const bool bCrosshairOn = !Settings || Settings->GetCrosshairVisible();
	Super::SetVisibility(bCrosshairOn ? InVisibility : ESlateVisibility::Collapsed);
}

void UReticle::RemoveFromParent()
{
	if (UWorld* World = GetWorld())
	{
		// Otherwise the pending timer could make a removed reticle visible again.
		World->GetTimerManager().ClearTimer(HideTimerHandle);
	}
	Super::RemoveFromParent();
}
