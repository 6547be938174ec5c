#pragma once

// UPawnInteractionComponent: the pawn's side of interaction. It keeps the interactive components
// near the pawn, triggers them, and while a staged interaction runs takes the pawn out of play
// (control, meshes, weapons) and gives all three back at the end. The health model asks it
// whether an interaction is going on (an interacting AI cannot faint unless the faint is forced).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PawnInteractionComponent.generated.h"

class ABaseCharacter;
class UInteractiveComponent;
class UPrimitiveComponent;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnStartPawnInteraction, ABaseCharacter*, Character);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEndPawnInteraction, ABaseCharacter*, Character);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UPawnInteractionComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPawnInteractionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// At begin play, the actors already overlapping the owner are taken.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bRefreshOverlappingInformationOnBeginPlay = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TWeakObjectPtr<UPrimitiveComponent> OverlapComponent;

	// The interactive actor of the running interaction.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TWeakObjectPtr<AActor> CurrentInteractingActor;

	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnStartPawnInteraction OnStartPawnInteraction;

	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnEndPawnInteraction OnEndPawnInteraction;

	// Set while the pawn is in the middle of an interaction.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bIsInteracting = false;

	// The focused candidate; only the player's variant keeps one.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	TWeakObjectPtr<UInteractiveComponent> CurrentInteractionCandidate;

	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TObjectPtr<UInteractiveComponent> InteractionWith;

	// ---- Virtual slots ----

	// Takes the pawn out of play for a staged interaction.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	virtual void StartInteraction(bool bDisableInput, bool bHideMe, bool bUnequip, AActor* InteractingActor, UInteractiveComponent* InteractingComponent);

	// Gives the pawn back.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	virtual void StopInteraction();

	// Triggers the candidates (here all of them).
	virtual void Interact();

	// Takes control away from an AI owner, and gives it back.
	virtual void DisableOwnerControl();
	virtual void EnableOwnerControl();

	UFUNCTION()
	virtual void OnActorBeginOverlap(AActor* OverlappedActor, AActor* Other);
	UFUNCTION()
	virtual void OnActorEndOverlap(AActor* OverlappedActor, AActor* Other);

	// Subscribes to what feeds the candidates: the owner's overlaps.
	virtual void BindCandidateSources();

	// Every interactive component of OtherActor that allows it becomes a candidate, once.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void AddOverlappingActor(AActor* OtherActor);

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void RemoveOverlappingActor(AActor* OtherActor);

	void InitializeComponent() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	const TArray<TWeakObjectPtr<UInteractiveComponent>>& GetInteractiveCandidates() const { return InteractiveCandidates; }

	// The running interaction took the owner's control away.
	bool IsInputDisabledByInteraction() const { return bIsInteracting && bOwnerControlDisabled; }

protected:
	TArray<TWeakObjectPtr<UInteractiveComponent>> InteractiveCandidates;
	TMap<TWeakObjectPtr<USkeletalMeshComponent>, bool> HiddenMeshVisibility;
	bool bMeshesHidden = false;
	bool bOwnerControlDisabled = false;
	bool bWasInNoWeaponMode = false;
};
