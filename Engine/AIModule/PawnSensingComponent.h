#pragma once

// UPawnSensingComponent: the simple sensing of a pawn or controller. On its interval timer it
// looks at the players' pawns (or every pawn) and reports those it sees (in range, inside the
// view cone, with a line of sight) through OnSeePawn and the noises it hears from pawns it does
// not see (recent enough, loud enough for the distance, through walls only within the plain
// hearing threshold) through OnHearNoise. Each step is a virtual the game may replace.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/ScriptDelegates.h"

#include "PawnSensingComponent.generated.h"

class AActor;
class APawn;
class UPawnNoiseEmitterComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FSeePawnDelegate, APawn*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FHearNoiseDelegate, APawn*, Instigator, const FVector&, Location, float, Volume);

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UPawnSensingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPawnSensingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Starts or stops the sensing timer.
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	virtual void SetSensingUpdatesEnabled(const bool bEnabled);
	// A new interval; a running timer restarts with it.
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	virtual void SetSensingInterval(const float NewSensingInterval);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	virtual void SetPeripheralVisionAngle(const float NewPeripheralVisionAngle);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	float GetPeripheralVisionAngle() const { return PeripheralVisionAngle; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	float GetPeripheralVisionCosine() const { return PeripheralVisionCosine; }

	// The actor that senses: the owning controller's pawn, else the owner.
	AActor* GetSensorActor() const;
	bool IsSensorActor(const AActor* Actor) const { return Actor != nullptr && Actor == GetSensorActor(); }

	// ---- Steps (in the order the game overrides them) ----

	// Pawn may be looked at: a player's pawn unless bOnlySensePlayers is off, and not hidden.
	virtual bool ShouldCheckVisibilityOf(APawn* Pawn) const;
	// Within SightRadius and inside the view cone; bMaySkipChecks skips far pawns at random (a
	// pawn at distance d is checked with chance (0.4 SightRadius / d)², so far ones less often).
	virtual bool CouldSeePawn(const APawn* Other, bool bMaySkipChecks = false) const;
	// Pawn may be listened to: a player's pawn unless bOnlySensePlayers is off.
	virtual bool ShouldCheckAudibilityOf(APawn* Pawn) const;
	// A noise at NoiseLoc of Loudness: heard within HearingThreshold × Loudness through anything;
	// beyond it, unless the line of sight already failed, within LOSHearingThreshold × Loudness
	// when a visibility trace reaches it.
	virtual bool CanHear(const FVector& NoiseLoc, float Loudness, bool bFailedLOS) const;
	// Where the sensor is and where it faces (the sensor actor's location and rotation).
	virtual FVector GetSensorLocation() const;
	virtual FRotator GetSensorRotation() const;
	// One pawn of a pass: sight first; hearing only for a pawn not seen.
	virtual void SensePawn(APawn& Pawn);
	// The timer: one pass when anything listens, then the next timer.
	virtual void OnTimer();

	// ---- Settings ----

	// Heard through walls within this distance × loudness (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float HearingThreshold = 1400.f;
	// Heard with a line of sight within this distance × loudness (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float LOSHearingThreshold = 2800.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float SightRadius = 5000.f;
	// Seconds between two passes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float SensingInterval = 0.5f;
	// A noise older than this (seconds) is not heard.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float HearingMaxSoundAge = 1.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	uint32 bEnableSensingUpdates : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	uint32 bOnlySensePlayers : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	uint32 bSeePawns : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	uint32 bHearNoises : 1;

	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnSeePawn;
	UPROPERTY(BlueprintAssignable)
	FHearNoiseDelegate OnHearNoise;

protected:
	// The next pass in TimeDelay seconds; 0 or less stops the timer.
	void SetTimer(const float TimeDelay);
	// A pass over the players' pawns (or every pawn).
	virtual void UpdateAISensing();
	// Something listens: hearing with OnHearNoise bound, or sight with OnSeePawn bound.
	virtual bool CanSenseAnything() const;
	// The owning controller's line of sight, else a visibility trace from the sensor.
	virtual bool HasLineOfSightTo(const AActor* Other) const;
	// SelfToOther (from the sensor, DistSq its squared length) lies inside the view cone around the
	// unit vector Facing gives; a pawn at the sensor's own spot always does, without asking Facing.
	template<typename FFacing>
	bool IsInViewCone(const FVector& SelfToOther, double DistSq, FFacing&& Facing) const
	{
		if (DistSq <= UE_SMALL_NUMBER)
		{
			return true;
		}
		return FVector::DotProduct(Facing(), SelfToOther / FMath::Sqrt(DistSq)) >= PeripheralVisionCosine;
	}
	// The emitter's local (or remote) noise is younger than HearingMaxSoundAge.
	virtual bool IsNoiseRelevant(const APawn& Pawn, const UPawnNoiseEmitterComponent& NoiseEmitterComponent, bool bSourceWithinNoiseEmitter) const;

	virtual void BroadcastOnSeePawn(APawn& Pawn);
	virtual void BroadcastOnHearLocalNoise(APawn& Instigator, const FVector& Location, float Volume);
	virtual void BroadcastOnHearRemoteNoise(APawn& Instigator, const FVector& Location, float Volume);

	// Half the view cone's angle, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI")
	float PeripheralVisionAngle = 90.f;
	float PeripheralVisionCosine = 0.f;

	FTimerHandle TimerHandle_OnTimer;
};
