#pragma once

// UTargetingAimComponent: makes its owner a target of the player's targeting mode. It registers
// with the map's targeting manager while its owner is active (by the owner's activation, else at
// once), answers the mode's eligibility (recently drawn, active, inside the near or far view cone)
// and per-point visibility tests, measures the squared screen distance of its best point from the
// viewport's centre, keeps the mode's per-target state (already targeted, skip counter) and switches
// its owner's outline (custom depth and stencil) through the material override component.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Kismet/KismetSystemLibrary.h"

#include "TargetingAimComponent.generated.h"

class APawn;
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
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Activate(bool bReset = false) override;
	void Deactivate() override;

	// Higher goes first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	int32 Priority = 0;

	// Socket of the targeting component the frame's line points at (none: the owner's root).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	FName TargetingLinesCenterSocket;

	// Sockets of the targeting component the aim measure and the visibility trace use (none: its origin).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	TArray<FName> TargetingCollisionTestSockets;

	// Tag of the owner's primitive that stands for it (else its first skeletal mesh, other mesh or
	// primitive).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	FName TargetingComponentTag = TEXT("TargettingAim");

	// Object types that block the visibility traces (pawns are always added).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	TArray<TEnumAsByte<EObjectTypeQuery>> TargetingObjectType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	TEnumAsByte<EDrawDebugTrace::Type> TargetingDebugDraw = EDrawDebugTrace::None;

	UFUNCTION(BlueprintPure, Category = "Targeting")
	UPrimitiveComponent* GetTargetingComponent() const { return TargetingPrimitive; }

	UFUNCTION()
	void OnOwnerActivated(AActor* Actor);
	UFUNCTION()
	void OnOwnerDeactivated(AActor* Actor);
	UFUNCTION()
	void OnOwnerDeath(APawn* Pawn);

	// Drawn within the last 0.2 s, active, and in the mode's aim zone; stores the screen distance.
	bool CanBeTargeted(const UPlayerTargetingModeComponent* TargetingMode);
	// Inside the near or far view cone of the mode's camera; refreshes the screen distance.
	bool PassesAimZoneTest(const UPlayerTargetingModeComponent* TargetingMode);
	// The first test point with a clear line to the mode's view; stores its screen distance.
	bool IsVisibleFrom(const UPlayerTargetingModeComponent* TargetingMode);
	// Squared pixels between Point on player 0's screen and the viewport's centre; 0 without a player.
	float GetDistanceToScreenCenterSquared(const FVector& Point) const;

	// The squared screen distance of the best tested point (smaller is better).
	float GetAimMeasure() const { return ScreenCentreDistanceSq; }
	bool IsRegisteredWithManager() const { return bRegisteredWithManager; }
	const TArray<TEnumAsByte<EObjectTypeQuery>>& GetTraceObjectTypes() const { return TraceObjectTypes; }

	// Actors the visibility traces pass through.
	TArray<AActor*> TraceActorsToIgnore;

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
	void Register();
	void Unregister();
	void UnbindActivation();
	TArray<FVector> GetTestPoints() const;

	TArray<TEnumAsByte<EObjectTypeQuery>> TraceObjectTypes;
	UPROPERTY(Transient)
	TObjectPtr<UPrimitiveComponent> TargetingPrimitive;
	UPROPERTY(Transient)
	TObjectPtr<UMaterialOverrideComponent> MaterialOverride;
	float ScreenCentreDistanceSq = 0.0f;
	bool bPawnObjectTypeAdded = false;
	bool bRegisteredWithManager = false;
	bool bAlreadyTargeted = false;
	int32 SkipCounter = 0;
	bool bOnlyOutlineAfterTargeted = false;
	bool bOutlineOverride = true;
	bool bPostProcessOutline = false;
	bool bOutlineShown = false;
};
