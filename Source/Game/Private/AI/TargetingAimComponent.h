#pragma once

// UTargetingAimComponent: makes its owner a target of the player's targeting mode. It registers
// with the map's targeting manager, answers the mode's eligibility (recently drawn, enabled, inside
// the view cone) and visibility tests, keeps the mode's per-target state (aim measure, already
// targeted, skip counter) and switches its owner's outline through the material override component.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"

#include "TargetingAimComponent.generated.h"

class UMaterialOverrideComponent;
class UPlayerTargetingManager;
class UPlayerTargetingModeComponent;
class UPrimitiveComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UTargetingAimComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTargetingAimComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;
	void UninitializeComponent() override;

	// Higher goes first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	int32 Priority = 0;

	// Socket of the targeting component the frame's line points at (none: the owner's root).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	FName TargetingLinesCenterSocket;

	// Sockets of the targeting component the aim measure and the visibility trace use (none: its origin).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	TArray<FName> TargetingCollisionTestSockets;

	// Tag of the owner's primitive that is the targeting component (none or not found: the root).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	FName TargetingComponentTag;

	// Channel of the visibility trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	TEnumAsByte<ECollisionChannel> TargetingObjectType = ECC_Visibility;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	bool bTargetingEnabled = true;

	UFUNCTION(BlueprintPure, Category = "Targeting")
	UPrimitiveComponent* GetTargetingComponent() const;

	// Drawn within the last 0.2 s, enabled, and inside the mode's view cone; stores the aim measure.
	bool CanBeTargeted(const UPlayerTargetingModeComponent* TargetingMode);
	// A clear line from the mode's view to a test socket (or the origin).
	bool IsVisibleFrom(const UPlayerTargetingModeComponent* TargetingMode) const;

	// How far off the view's centre the target lies (smaller is better).
	float GetAimMeasure() const { return AimMeasure; }

	UFUNCTION(BlueprintPure, Category = "Targeting")
	bool IsAlreadyTargeted() const { return bAlreadyTargeted; }
	UFUNCTION(BlueprintCallable, Category = "Targeting")
	void SetAlreadyTargeted(bool IsTargeted);

	int32 GetSkipCounter() const { return SkipCounter; }
	void SetSkipCounter(int32 Count) { SkipCounter = Count; }

	UFUNCTION(BlueprintPure, Category = "Targeting")
	bool GetOnlyOutlineAfterTargeted() const { return bOnlyOutlineAfterTargeted; }
	// The manager's copy.
	void SetOnlyOutlineAfterTargeted(bool bOnlyAfterTargeted);

	// The target's own outline on (true) or handed over to the targeting frame (false).
	UFUNCTION(BlueprintCallable, Category = "Targeting")
	void OverrideOutline(bool bOverride);
	// The outline of the targeting highlight.
	UFUNCTION(BlueprintCallable, Category = "Targeting")
	void ShowPostProcessOutline(bool bShow);

	// Whether the owner's outline is switched on now.
	UFUNCTION(BlueprintPure, Category = "Targeting")
	bool IsOutlineShown() const { return bOutlineShown; }

private:
	void RefreshOutline();

	UPlayerTargetingManager* Manager = nullptr;
	UMaterialOverrideComponent* MaterialOverride = nullptr;
	float AimMeasure = 0.0f;
	bool bAlreadyTargeted = false;
	int32 SkipCounter = 0;
	bool bOnlyOutlineAfterTargeted = false;
	bool bOutlineOverride = true;
	bool bPostProcessOutline = false;
	bool bOutlineShown = false;
};
