#pragma once

// UDialogueLookAtComponent: the look-at of characters that take part in dialogues. It follows the
// approaching player with the head, the spine or the whole body, and gives the NPC its own look
// back when a conversation ends.

#include "CoreMinimal.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Dialogue/DialogueInteractionRotation.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueLookAtComponent.generated.h"

class APawn;
class UDialogueInteractiveComponent;
class UWorld;

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialogueLookAtComponent : public ULookAtComponent
{
	GENERATED_BODY()

public:
	UDialogueLookAtComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The player is followed while nearer than this.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|LookAt")
	float HeadFollowingRadius = 500.0f;

	// A conversation that turns the whole body does so without offset only below this angle
	// between the two characters' facings.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|LookAt")
	float MaxWholeBodyRotationAngle = 150.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|LookAt")
	FName DynamicRootSocketName = TEXT("EyesSocket2");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	EDialogueInteractionRotation PlayerFollowingRotation = EDialogueInteractionRotation::VE_OnlySpine;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|LookAt")
	bool bLookAtPlayerByDefault = true;

	UFUNCTION(BlueprintCallable, Category = "Dialogue|LookAt")
	void EnableEyesLookAt(bool bEnable) { bEyesLookAtEnabled = bEnable; }

	UFUNCTION(BlueprintCallable, Category = "Dialogue|LookAt")
	void SetForceLookingAtPlayer(bool bNewForeLookAt) { bForceLookingAtPlayer = bNewForeLookAt; }

	// A dialogue's look ends: at DefaultTarget when given, else back to the default look (zero
	// DefaultLocation), else one look at DefaultLocation.
	UFUNCTION(BlueprintCallable, Category = "Dialogue|LookAt")
	void EndLookAtInDialogue(AActor* DefaultTarget, FVector DefaultLocation);

	void BeginPlay() override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	bool CanRotateInPlace() const override;
	bool LookAtWithoutOffset(FVector Location) override;

	// Starts, keeps or ends following the player by distance and by the aim window.
	void UpdatePlayerFollowing(bool bForce);
	// Whether UpdatePlayerFollowing(bForce) could change anything now: not when it would not act, nor
	// while the player is missing or beyond the radius and not followed, with no stop request to
	// clear. Lets an idle owner skip what decides whether to call it.
	bool CouldPlayerFollowingChange(bool bForce) const;
	void StopFollowingPlayer();
	// Back to the look the NPC had before: its waypoint's look when it waits there for an event.
	void RestoreLookAfterDialogue();
	void StopFollowingAndReset();

	// The look-at location the eyes aim at this frame (zero when they aim at nothing).
	FVector GetEyesLookAtLocation() const;

	bool IsFollowingPlayer() const { return bFollowingPlayer; }
	// Neither following nor holding a stop request to clear: with the player beyond the radius,
	// UpdatePlayerFollowing would change nothing.
	bool IsAtRest() const { return !bFollowingPlayer && !bStopRequested; }
	// The pawn UGameplayStatics::GetPlayerPawn(World, 0) gives, through the controller kept for
	// every NPC's question.
	static APawn* GetFirstPlayerPawn(const UWorld* World);
	void SetStoredLookAt(const FVector& Location, bool bWithoutOffset)
	{
		StoredLookAtLocation = Location;
		bStoredLookAtWithoutOffset = bWithoutOffset;
	}
	const FVector& GetStoredLookAtLocation() const { return StoredLookAtLocation; }

	bool bStopRequested = false;
	bool bForceLookingAtPlayer = false;
	bool bEyesLookAtEnabled = true;
	bool bNoInteractiveComponent = false;
	// How the owner turns when a conversation starts (the dialogue interaction's).
	EDialogueInteractionRotation InteractionRotation = EDialogueInteractionRotation::VE_None;
	// A conversation asked the owner to turn in place towards the player.
	bool bRotateInPlaceRequested = false;
	// Held by an animation window in which the head keeps its current aim.
	bool bFreezeHeadRotation = false;

private:
	bool bFollowingPlayer = false;
	bool bStoredLookAtWithoutOffset = false;
	FVector StoredLookAtLocation = FVector::ZeroVector;
	bool bSavedAllowActorRotation = true;
	TWeakObjectPtr<UDialogueInteractiveComponent> InteractiveComponent;
};
