#pragma once

// ULookAtWithGunnerComponent: the look-at of a mounted weapon that a separate gunner pawn mans. It
// hands the aim pitch and the yaw relative to one of several base directions to the gunner's
// animation, and asks for a left or right turn of the gunner when the aim leaves the window
// around the current base direction; the aim holds still while that turn plays.

#include "CoreMinimal.h"
#include "Characters/Components/AI/LookAtComponent.h"

#include "LookAtWithGunnerComponent.generated.h"

class UFriendlyAiAnimInstance;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class ULookAtWithGunnerComponent : public ULookAtComponent
{
	GENERATED_BODY()

public:
	ULookAtWithGunnerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Binds to the pawn manning the weapon (null unbinds).
	void SetGunner(AActor* InGunner);

	UFUNCTION()
	void OnActivatedOwner(AActor* Actor);

	UFUNCTION()
	void OnDeactivatedOwner(AActor* Actor);

	AActor* GetGunner() const { return Gunner.Get(); }
	UFriendlyAiAnimInstance* GetGunnerAnimInstance() const { return GunnerAnimInstance.Get(); }
	const TArray<float>& GetBaseYawAngles() const { return BaseYawAngles; }
	float GetCurrentBaseYaw() const { return CurrentBaseYaw; }
	int32 GetCurrentBaseYawIndex() const { return CurrentBaseYawIndex; }

	// Spacing of the base directions, degrees.
	float BaseYawStep = 40.f;
	// Half width of the window round the base direction, degrees.
	float BaseYawHalfWindow = 20.f;

private:
	// The gunner's first skeletal mesh: its animation instance, ticking after this component.
	void BindGunnerMesh(AActor* Actor);

	TWeakObjectPtr<UFriendlyAiAnimInstance> GunnerAnimInstance;
	TWeakObjectPtr<AActor> Gunner;
	TArray<float> BaseYawAngles;
	float CurrentBaseYaw = 0.f;
	int32 CurrentBaseYawIndex = 0;
};
