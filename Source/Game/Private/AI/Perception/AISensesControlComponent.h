#pragma once

// UAISensesControlComponent: the AI controller's glue between the engine's perception and the
// game's AI. It takes the tuning record's sight settings, registers the controlled pawn as a sight
// source, and routes the sight sense's reports through its four events to the targets component,
// gated by the sensing stance (sensing is enabled while the component is active, a tuning record
// is applied and its stance is WATCHFUL). It also holds what the player's skills do to an AI:
// blinding (its sight is out and its targets lose eye contact), the senses-blocked notification,
// and hiding the pawn from every AI's perception. Hearing, damage, team and closeness routing
// come with the senses.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "Perception/AIPerceptionTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AISensesControlComponent.generated.h"

class AAIController;
class APawn;
class UAIAlertComponent;
class UAITargetsComponent;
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
	void Activate(bool bReset = false) override;

	// ---- Connection and settings ----

	virtual void ConnectToPawn(APawn* Pawn);

	// Makes the perception component's six senses; the controller calls it once it is made.
	virtual void InitSenseConfigs();

	// The controller's tuning record from now on; its sight settings go to the sight sense, and a
	// stance other than WATCHFUL switches sensing off.
	virtual void ApplyAIProperties(const FAIProperties* Properties);

	virtual void ActivateSenses();
	virtual void DeactivateSenses();

	// Active, with a tuning record whose stance is WATCHFUL.
	bool ShouldSense() const;

	// Hides the pawn from every AI's perception, or shows it again.
	void SetInvisibleForSensing(bool bInvisible);

	// ---- Perception ----

	UFUNCTION()
	void OnPerceptionUpdatedActor(AActor* Actor, FAIStimulus Stimulus);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnSeePawn(APawn* SeenPawn);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnLostEyeContact(APawn* SeenPawn);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnPawnClose(APawn* SensedPawn, bool bAutoHandleCloseFlag);

	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void OnPawnNotClose(APawn* SensedPawn);

	// ---- Blinding ----

	// The AI stops seeing: the controller's targets lose eye contact with every seen one.
	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void Blind();

	// The blindness ends.
	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void Unblind();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Senses")
	bool IsBlinded() const { return bBlinded; }

	// Tells the listeners of OnSensesBlocked; the component itself keeps no state for it.
	void SetSensesBlocked(bool bBlocked);

	// Broadcast when Blind starts a blindness.
	UPROPERTY(BlueprintAssignable, Category = "AI|Senses")
	FOnAISensesBlinded OnBlindedDelegate;

	// The controlled pawn was hidden from perception; other AIs' targets drop it.
	UPROPERTY(BlueprintAssignable, Category = "AI|Senses")
	FOnInvisibleForSensing OnInvisibleForSensing;

	// True: the AI's senses are out of action; false: they are back.
	FOnAISensesBlocked OnSensesBlocked;

private:
	UAITargetsComponent* GetTargetsComponent() const;

	TWeakObjectPtr<AAIController> OwnerController;
	TWeakObjectPtr<UAITargetsComponent> TargetsComponent;
	TWeakObjectPtr<UAIAlertComponent> AlertComponent;
	// The controller's record, applied by ApplyAIProperties; it outlives this component.
	const FAIProperties* AIProperties = nullptr;
	bool bBlinded = false;
};
