#pragma once

// ULookAtWithWeaponComponent: the look-at of an AI that aims with its weapon. While the AI is
// aggressive the aim is measured from the weapon's muzzle, so the weapon points exactly at the
// target; a target that comes so close that the muzzle would be past it switches the aim back to
// the real eyes (with a hysteresis band), pushes the looked-at point a little further out and can
// lower the pitch by a correction.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/LookAtComponent.h"

#include "LookAtWithWeaponComponent.generated.h"

class UAIComponent;
class UWeaponComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class ULookAtWithWeaponComponent : public ULookAtComponent
{
	GENERATED_BODY()

public:
	ULookAtWithWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	FVector GetEyePoint() const override;
	FRotator GetCurrentAimOffsetPrecisely() override;
	FRotator GetLookRotation() const override;
	void LookAtInternal(const FVector& Location) override;

	// Follows the AI attitude (IsAggressiveAttitude reads the result).
	UFUNCTION()
	void OnAIAttitudeChanged(EAIAttitude Attitude);

	void SetAssociatedWeaponComponent(UWeaponComponent* InWeaponComponent) { WeaponComponent = InWeaponComponent; }

	// The current weapon's muzzle; zero without a weapon.
	FVector GetMuzzleLocation() const;

	// True when Location is within the switch distance of the origin; Location may be pushed out.
	bool IsTargetCloseToWeaponOrigin(FVector& Location);

	bool IsUsingWeaponEyePoint() const { return bUsingWeaponEyePoint; }
	bool IsTargetBehindMuzzle() const { return bTargetBehindMuzzle; }
	bool IsAggressiveAttitude() const { return bAggressiveAttitude; }
	UWeaponComponent* GetWeaponComponent() const { return WeaponComponent; }

	// Master switch: the weapon is the eye point.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	bool bWeaponAsEyePoint = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	bool bAutomaticallySwitchToEyePointIfBehindMuzzle = true;

	// cm from the origin.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	float DistanceFromWeaponToSwitchToRealEyePoint = 150.f;

	// cm; added as a square while switched.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	float AdditionalOffsetToStopUsingRealEyePoint = 50.f;

	// Degrees off the returned pitch while the target is within the switch distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	float PitchCorrectionWhenEnemyBehindMuzzle = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	bool bUseCustomOriginSocket = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	FName OriginSocketName = TEXT("EyesSocket");

	// cm a close point is pushed out by.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	float PushOutOffsetFromWeaponMuzzle = 10.f;

	// None: the first weapon component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	FName WeaponComponentName;

	// The reference rotation follows the weapon attach socket; the origin socket is the weapon's.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Weapon")
	bool bUseWeaponAttachPointRelativeRotation = false;

private:
	UPROPERTY(Transient)
	TObjectPtr<UWeaponComponent> WeaponComponent = nullptr;

	UPROPERTY(Transient)
	TObjectPtr<UAIComponent> AIComponent = nullptr;

	bool bUsingWeaponEyePoint = true;
	bool bAggressiveAttitude = true;
	bool bTargetBehindMuzzle = false;
	float SwitchDistanceSq = 0.f;
	float StopUsingRealEyePointOffsetSq = 0.f;
};
