#pragma once

// UMySensingComponent: the game's pawn sensing, on controllers and on some pawns' extra sensors
// (a flying machine's searchlights). On top of the engine's seeing and hearing it keeps whom it
// sees and who is close, so that a pawn is reported once coming into view, once losing eye
// contact, once coming close and once leaving; it ignores pawns not visible for AI, not hostile
// or dead, measures from the eyes socket and reports each noise stamp once. The controller's
// senses control switches it on and off and binds its events.

#include "CoreMinimal.h"
#include "PawnSensingComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MySensingComponent.generated.h"

class APawn;
class UGameplayComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FClosePawnDelegate, APawn*, Pawn, bool, bAutoHandleCloseFlag);

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UMySensingComponent : public UPawnSensingComponent
{
	GENERATED_BODY()

public:
	UMySensingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Engine steps, in the engine class's order ----
	bool ShouldCheckVisibilityOf(APawn* Pawn) const override;
	bool CouldSeePawn(const APawn* Other, bool bMaySkipChecks = false) const override;
	bool ShouldCheckAudibilityOf(APawn* Pawn) const override;
	bool CanHear(const FVector& NoiseLoc, float Loudness, bool bFailedLOS) const override;
	FVector GetSensorLocation() const override;
	FRotator GetSensorRotation() const override;
	void SensePawn(APawn& Pawn) override;
	void OnTimer() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// A seen pawn's target point is nearer than PawnCloseTreshold and nothing stands between.
	virtual bool IsPawnClose(const APawn* Pawn) const;

	UFUNCTION(BlueprintCallable, Category = "AI")
	float GetModifiedHearingThreshold() const { return HearingThresholdScale * HearingThreshold; }
	UFUNCTION(BlueprintCallable, Category = "AI")
	float GetModifiedLOSHearingThreshold() const { return HearingThresholdScale * LOSHearingThreshold; }

	// Forgets whom it sees and who is close, without reporting it.
	void ResetKnownPawns();
	void TurnOnSensing();
	void TurnOffSensing();
	bool IsSensingOn() const { return bSensingOn; }

	// Takes the sensing body's gameplay component again.
	void InitCachedComponent();
	UGameplayComponent* GetCachedGameplayComponent() const { return CachedGameplayComponent.Get(); }

	TArray<APawn*> GetSeenPawns() const;
	TArray<APawn*> GetClosePawns() const;

	// The process-wide debug switches of the two console commands.
	static bool IsAIDebugDrawOn();
	static bool IsNoiseDebugOn();
	// Flips the noise switch as its command does; prints the status and clears the throttle.
	static void ToggleDebugNoiseInfo();
	static void ToggleAIDebugDraw();

	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnLostEyeContact;
	UPROPERTY(BlueprintAssignable)
	FClosePawnDelegate OnPawnClose;
	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnPawnNotClose;

	// A seen pawn nearer than this (cm) counts as close.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float PawnCloseTreshold = 200.f;

	// Socket of the sensing pawn's skeletal mesh the sensor sits at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FName EyesSocket = TEXT("EyesSocket");

protected:
	// One pass over the level's pawns, the sensor's own state taken once for it.
	void UpdateAISensing() override;
	// In a pass, the controller's line of sight from the eyes taken at the pass's start.
	bool HasLineOfSightTo(const AActor* Other) const override;

	// The on-screen readout of a noise just heard (only with the noise switch on).
	void PrintNoiseInfo(const APawn& Pawn, float Volume, float NoiseLifetime, float NoiseTime) const;

	TArray<TWeakObjectPtr<APawn>> SeenPawns;
	TArray<TWeakObjectPtr<APawn>> ClosePawns;
	// The identities (object index and serial) of SeenPawns' entries: each pawn of a pass asks
	// whether it is among them, most are not.
	TSet<uint64> SeenPawnKeys;
	float HearingThresholdScale = 1.f;
	bool bSensingOn = true;
	float LastRemoteNoiseTimeHeard = 0.f;
	float LastLocalNoiseTimeHeard = 0.f;
	TWeakObjectPtr<UGameplayComponent> CachedGameplayComponent;

private:
	// Held only while a pass runs.
	bool bPassCached = false;
	FVector PassSensorLocation = FVector::ZeroVector;
	FRotator PassSensorRotation = FRotator::ZeroRotator;
	FVector PassSensorFacing = FVector::ZeroVector;
	const class UAITargetsComponent* PassTargets = nullptr;
	// The owner as an AI controller, and its eyes.
	const class AAIController* PassController = nullptr;
	FVector PassEyes = FVector::ZeroVector;
	// The pawn whose life the current look has confirmed (set only while SensePawn asks).
	bool bInLook = false;
	mutable const APawn* AliveConfirmedPawn = nullptr;
};
