#pragma once

// UAIAlertComponent: the AI controller's alertness. It keeps the sound alert points, the visual
// alert level that follows the current target's attention, and the alert location with its
// priority (2 sightings, 3 noises, 4 position alerts), and answers alerts about an instigator pawn
// or a position by raising the AI state and passing them on to allies and the group. Noises and
// the decay of the sound points come with the hearing sense.

#include "CoreMinimal.h"
#include "AI/AlertTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIAlertComponent.generated.h"

class AAIController;
class ABaseAIController;
class APawn;
class UAIComponent;
class UAIGroupComponent;
class UAISensesControlComponent;
class UAIStatesComponent;
class UAITargetsComponent;
class UBlackboardComponent;
struct FAIProperties;
struct FAIStimulus;
struct FTargetInfo;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPlayerHeard, APawn*, HeardPawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnVisualAlertLevelChange, EAttentionAlertLevel, NewLevel);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSoundAlertLevelChange);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIAlertComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void Deactivate() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// A noise heard: sound points by its volume, the noise location, decoy deafness, and from a
	// low sound level on the alert location and the AWARE state.
	virtual void OnHearNoise(const FVector& InstigatorLocation, const FVector& NoiseLocation, float Volume, FName Tag);

	// Sound points up (or down for a negative Delta), and the sound level by its bands.
	void IncreaseAlert(float Delta);

	bool IsDeafenedByDecoy() const { return bDeafenedByDecoy; }
	float GetDecoyVolume() const { return DecoyVolume; }

	virtual void ConnectToPawn(APawn* Pawn);

	// An attacker, a forced target or an ally's warning about InstigPawn.
	UFUNCTION(BlueprintCallable, Category = "AI|Alert")
	virtual void AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType);

	UFUNCTION(BlueprintCallable, Category = "AI|Alert")
	virtual void AlertWithPosition(FVector Position, EPositionAlertType AlertType);

	// Tells the allies about InstigPawn: those in range at once with bDirect, else through the
	// team sense; then the group.
	virtual void AlertAllies(APawn* InstigPawn, bool bDirect);

	// A damage stimulus from Pawn calls for a position alert instead of an alert about Pawn: the
	// player's explosions that the AI did not see coming. Record is the AI's record of Pawn (may
	// be null).
	virtual bool ShouldAlertWithPositionOnDamage(const APawn* Pawn, const FAIStimulus& Stimulus, const FTargetInfo* Record) const;

	virtual void ApplyAlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType);

	// Alerts Controller (an ally asked for it) about Instigator, or about its location.
	void AlertController(ABaseAIController* Controller, APawn* Instigator, bool bWithInstigator);

	// Follows the current target's attention; a rise passes the alert on to the allies.
	void UpdateVisualAlertLevel();

	// The sound points as a detection level from 0 to 100.
	float GetSoundAlertPercentage() const;

	// A lower priority than the current location's changes nothing.
	void SetAlertLocation(const FVector& Location, int32 Priority);
	void ClearAlertLocation(int32 Priority);

	EAttentionAlertLevel GetVisualAlertLevel() const { return EAttentionAlertLevel(VisualAlertLevel); }
	int32 GetAlertLocationPriority() const { return AlertLocationPriority; }

	// Sound alert points, 0 to 100.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	float SoundAttention = 0.f;

	// Alerts from allies are applied after a random delay.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	bool bUseAlertAlliesDelay = true;

	// Mean and half-width of that delay, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	float AlertDelay = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	float AlertDelayDeviation = 0.5f;

	// The targets component broadcasts it while the sound detection level is above 0.
	UPROPERTY(BlueprintAssignable, Category = "AI|Alert")
	FOnPlayerHeard OnPlayerHeard;

	UPROPERTY(BlueprintAssignable, Category = "AI|Alert")
	FOnVisualAlertLevelChange OnVisualAlertLevelChange;

	// For scripts; the component itself does not broadcast it.
	UPROPERTY(BlueprintAssignable, Category = "AI|Alert")
	FOnSoundAlertLevelChange OnSoundAlertLevelChange;

	// A rise of the visual level to at least this one alerts the allies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	uint8 MinVisualAlertLevelToAlertAllies = uint8(EAttentionAlertLevel::LOW);

	UPROPERTY(BlueprintReadOnly, Category = "AI|Alert")
	uint8 SoundAlertLevel = uint8(EAttentionAlertLevel::NO_ALERT);

	UPROPERTY(BlueprintReadOnly, Category = "AI|Alert")
	uint8 VisualAlertLevel = uint8(EAttentionAlertLevel::NO_ALERT);

private:
	const FAIProperties* GetAIProperties() const;
	APawn* GetOwnerPawn() const;
	bool ShouldIgnoreInstigatorAlert(const APawn* InstigPawn, EInstigatorAlertType AlertType) const;

	TWeakObjectPtr<AAIController> OwnerController;
	TWeakObjectPtr<UAIComponent> PawnAIComponent;
	TWeakObjectPtr<UAIGroupComponent> GroupComponent;
	TWeakObjectPtr<UAIStatesComponent> StatesComponent;
	TWeakObjectPtr<UAITargetsComponent> TargetsComponent;
	TWeakObjectPtr<UBlackboardComponent> Blackboard;
	TWeakObjectPtr<UAISensesControlComponent> SensesControlComponent;

	// 0: no alert location.
	int32 AlertLocationPriority = 0;
	FTimerHandle AlertAlliesDelayTimer;
	FTimerHandle DecoyDeafTimer;
	// A decoy noise was heard: quieter noises are ignored until DecoyDeafTimer ends.
	bool bDeafenedByDecoy = false;
	float DecoyVolume = 0.f;
};
