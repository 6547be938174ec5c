#pragma once

// UAISensesControlComponent: the AI controller's glue between the engine's perception and the
// game's AI. It makes the perception component's six senses, takes the tuning record's sight,
// closeness and hearing settings, widens the sight with the AI state, registers the controlled
// pawn as a sight source and routes every report by its sense: sight and closeness to the
// targets component, hearing and damage to the alert component, team news to the alert
// component's controller alert. Sensing is enabled while the component is active, a tuning record
// is applied and its stance is WATCHFUL. It also drives the pawn-sensing components some pawns
// carry, and holds what the player's skills do to an AI: blinding, timed suspension, the
// senses-blocked notification and hiding the pawn from every AI's perception.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "Engine/TimerHandle.h"
#include "Perception/AIPerceptionTypes.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AISensesControlComponent.generated.h"

class AAIController;
class APawn;
class UAIAlertComponent;
class UAIBTControlComponent;
class UAIPerceptionComponent;
class UAISenseConfig;
class UAISenseConfig_Close;
class UAISenseConfig_Damage;
class UAISenseConfig_MyHearing;
class UAISenseConfig_Sight;
class UAISenseConfig_Team;
class UAISenseConfig_Touch;
class UAITargetsComponent;
class UMySensingComponent;
struct FAIProperties;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAISensesBlinded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInvisibleForSensing, APawn*, Pawn);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnAISensesBlocked, bool /*bBlocked*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAISensesControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAISensesControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	// Switches the pawn's sensing components and the perception listener on with the component.
	void Activate(bool bReset = false) override;
	void Deactivate() override;

	// ---- Connection and settings ----

	virtual void ConnectToPawn(APawn* Pawn);

	// Makes the perception component's six senses; the controller calls it once it is made.
	virtual void InitSenseConfigs();

	// The controller's tuning record from now on: sight, closeness and hearing take its settings,
	// and a stance other than WATCHFUL switches sensing off.
	virtual void ApplyAIProperties(const FAIProperties* Properties);

	virtual void ActivateSenses();
	virtual void DeactivateSenses();
	// Every pawn-sensing component forgets whom it sees and who is close.
	virtual void ResetSensors();
	// Sensing off for Duration seconds (nothing for 0 or less); a second call restarts the wait.
	virtual void SuspendSensors(float Duration);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	void ClearSensorsSuspension();

	// A noise reached the AI: the alert component hears it while sensing is enabled.
	virtual void HandleHeardNoise(const FVector& InstigatorLocation, const FVector& NoiseLocation, float Volume, FName Tag);

	// Active, with a tuning record whose stance is WATCHFUL.
	bool ShouldSense() const;

	// Hides the pawn from every AI's perception, or shows it again.
	void SetInvisibleForSensing(bool bInvisible);

	// Binds a pawn-sensing component's five events to this component (once).
	void InitializeSensing(UMySensingComponent* Sensing);

	// ---- Perception ----

	UFUNCTION()
	void OnPerceptionUpdatedActor(AActor* Actor, FAIStimulus Stimulus);

	UFUNCTION()
	void OnPerceptionComponentActivated(UActorComponent* Component, bool bReset);

	UFUNCTION()
	void OnPerceptionComponentDeactivated(UActorComponent* Component);

	UFUNCTION()
	void OnHearNoiseSensorCallback(APawn* NoiseInstigator, const FVector& Location, float Volume);

	UFUNCTION()
	void OnSensingStanceChanged(EStance OldStance, EStance NewStance);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnSeePawn(APawn* SeenPawn);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnLostEyeContact(APawn* SeenPawn);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnPawnClose(APawn* SensedPawn, bool bAutoHandleCloseFlag);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnPawnNotClose(APawn* SensedPawn);

	// ---- Blinding ----

	// The AI stops sensing: its targets lose eye contact with every seen one.
	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void Blind();

	// The blindness ends and sensing comes back.
	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void Unblind();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Senses")
	bool IsBlinded() const { return bBlinded; }

	// Tells the listeners of OnSensesBlocked; the component itself keeps no state for it.
	void SetSensesBlocked(bool bBlocked);

	// Broadcast at the end of Blind.
	UPROPERTY(BlueprintAssignable, Category = "AI|Senses")
	FOnAISensesBlinded OnBlindedDelegate;

	// The controlled pawn was hidden from perception; other AIs' targets drop it.
	UPROPERTY(BlueprintAssignable, Category = "AI|Senses")
	FOnInvisibleForSensing OnInvisibleForSensing;

	// True: the AI's senses are out of action; false: they are back.
	FOnAISensesBlocked OnSensesBlocked;

	const FAIProperties* GetAIProperties() const { return AIProperties; }
	bool IsSuspended() const;

	// The six configurations InitSenseConfigs made (null before).
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Senses")
	TObjectPtr<UAISenseConfig_Sight> SightSenseConfig;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Senses")
	TObjectPtr<UAISenseConfig_MyHearing> HearingSenseConfig;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Senses")
	TObjectPtr<UAISenseConfig_Team> TeamSenseConfig;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Senses")
	TObjectPtr<UAISenseConfig_Damage> DamageSenseConfig;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Senses")
	TObjectPtr<UAISenseConfig_Touch> TouchSenseConfig;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Senses")
	TObjectPtr<UAISenseConfig_Close> CloseSenseConfig;

protected:
	UAITargetsComponent* GetTargetsComponent() const;
	UAIPerceptionComponent* GetPerceptionComponent() const;
	APawn* GetControlledPawn() const;
	// The sight config the perception component uses (its own when a controller gave it one).
	UAISenseConfig_Sight* GetSightConfig() const;
	// The state of the AI changed: sight is widened or narrowed with it.
	void OnAIStateChanged(EAIState OldState, EAIState NewState);

	TWeakObjectPtr<AAIController> OwnerController;
	TWeakObjectPtr<UAITargetsComponent> TargetsComponent;
	TWeakObjectPtr<UAIAlertComponent> AlertComponent;
	TWeakObjectPtr<UAIBTControlComponent> BTControlComponent;
	// The controller's record, applied by ApplyAIProperties; it outlives this component.
	const FAIProperties* AIProperties = nullptr;
	bool bBlinded = false;
	FTimerHandle SensorsSuspensionTimer;
	FDelegateHandle StateChangedHandle;
};
