#pragma once

// UInteractiveComponent: makes its owner something a pawn can interact with. It says how the
// interaction is triggered, from how far, behind which skill or perk, where its prompt goes, and
// it runs the staged part of an interaction (the character brought onto the object, the camera
// moved to it, both released at the end).

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/ActorComponent.h"
#include "Engine/DataTable.h"
#include "Engine/EngineTypes.h"
#include "GameplayTagContainer.h"
#include "Internationalization/Text.h"
#include "Math/Vector2D.h"
#include "Styling/SlateBrush.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Interaction/InteractionRecord.h"
#include "Interaction/InteractionResult.h"
#include "Interaction/InteractiveTypeFilter.h"
#include "Interaction/PredefinedHoldKeyInteractionTime.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "InteractiveComponent.generated.h"

class AAICharacter;
class ABaseCharacter;
class AFPPCharacter;
class UArrowComponent;
class UPivotComponent;
class UQuickInfo;
class USceneComponent;
class UTexture2D;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInteractFPPSuccessDelegate, AFPPCharacter*, Character);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnInteractFPPFailureDelegate, AFPPCharacter*, Character, EInteractionResult, InteractionResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTryInteractAIDelegate, AAICharacter*, Character);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBreakInteractionDelegate);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStartInteractionDelegate);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnEndInteractionDelegate);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStartInteractionAttemptDelegate);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBreakInteractionAttemptDelegate);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UInteractiveComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- How it is triggered ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EInteractionMethod InteractionMethod = EInteractionMethod::IM_PressKey;

	// Which of the player's predefined hold times a press or hold takes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EPredefinedHoldKeyInteractionTime PredefinedHoldKeyInteractionTime = EPredefinedHoldKeyInteractionTime::Fast;

	// The line of sight the player's on-screen search asks for.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TEnumAsByte<ECollisionChannel> InteractionTraceChannel = ECC_Visibility;

	// The player's interaction filters select by it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EInteractiveTypeFilter InteractiveFilter = EInteractiveTypeFilter::NotDefined;

	// Use TimeToStartInteraction instead of the player's predefined times.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bOverrideInteractionTime = false;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float TimeToStartInteraction = 1.0f;

	// Full opening angle, in degrees, of the cone in front of MessagePivot the interacting
	// character must stand in; 360 lets it stand anywhere.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float ArrowConeAngle = 360.0f;

	// What the prompt says.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FText InteractionMessage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FName InputActionName = TEXT("Activate");

	// Used instead of InputActionName with bUseShootAsInteractionKey.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FName ShootInputActionName = TEXT("Shoot");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FName PS5ShootInputActionName = TEXT("ShootGamepadDummy");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TObjectPtr<UArrowComponent> MessagePosition;

	// Where the prompt is placed and where the cone is measured from.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TObjectPtr<UPivotComponent> MessagePivot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bUseShootAsInteractionKey = false;

	// Carried for designers; the player's candidate order does not use it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	int32 Priority = 0;

	// The player while a staged interaction with the player runs.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TWeakObjectPtr<AFPPCharacter> InteractingPlayerCharacter;

	// A staged interaction with the player runs.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bIsInteracting = false;

	// IsLookingAt and the player's aimed-at test need a clear line of sight.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bEnforceVisibilityCheck = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float DistanceToActivateInteraction = 200.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float DistanceToDetectInteraction = 15000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Prompt")
	bool bShowInputActionToInteract = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Prompt")
	TObjectPtr<UTexture2D> TextureToShowInsteadOfInput;

	// ---- The skill or perk it asks of the player ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	bool bPerformSkillCheck = false;

	// Compare an attribute level (else check PerkTagToCheck).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	bool bCheckAttributeLevel = false;

	// The skill tree row naming the skill.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	FDataTableRowHandle RequiredAttribute;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	int32 RequiredAttributeLevel = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	FGameplayTag PerkTagToCheck;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	bool bShowErrorMessageAfterFail = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	TSubclassOf<UQuickInfo> FailMessageWidgetClass;

	// Formatted with {SkillName} and {SkillLvl}.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Skill")
	FText TextForInsufficientSkillMessage;

	// ---- The prompt's indicator ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Prompt")
	FSlateBrush InteractionIndicatorBrush;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Prompt")
	bool bDefaultIconActive = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Prompt")
	FVector2D IndicatorLineSize = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction|Prompt")
	bool bDisableInteractionLineExtension = false;

	// ---- Events ----

	// The player's TryInteract passed.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnInteractFPPSuccessDelegate OnInteractFPPSuccess;

	// The player's TryInteract failed the skill check.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnInteractFPPFailureDelegate OnInteractFPPFailure;

	// TryInteract by anyone but the player (null when not an AI character).
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnTryInteractAIDelegate OnTryInteractAI;

	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnBreakInteractionDelegate OnBreakInteraction;

	// A staged interaction with the player started, and a staged interaction ended.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnStartInteractionDelegate OnStartInteraction;
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnEndInteractionDelegate OnEndInteraction;

	// The player began to hold or look at it, and that attempt was broken off.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnStartInteractionAttemptDelegate OnStartInteractionAttempt;
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnBreakInteractionAttemptDelegate OnBreakInteractionAttempt;

	// Large objects must be aimed at; kept at begin play only when the owner blocks the player's
	// forward interaction trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bRespectObjectSize = false;

	// Half-size, in normalised screen units, of the central box an on-screen candidate lies in.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float InteractionWidgetClamp = 0.7f;

	// Only components with it are collected by pawns.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bEnableInteractionPossibility = true;

	// ---- Virtual slots ----

	// The interaction request: the skill check and the events.
	virtual void TryInteract(ABaseCharacter* Character);

	// Whether the component takes part at all: while it is active.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	virtual bool CanInteract() const { return IsActive(); }

	virtual bool IsInteractionInProgress() const { return bInteractionInProgress; }

	// The shoot action with bUseShootAsInteractionKey, else InputActionName.
	virtual FName GetInputActionName() const { return bUseShootAsInteractionKey ? ShootInputActionName : InputActionName; }

	// Clears a pending deactivation, then activates.
	void Activate(bool bReset = false) override;
	// At once with nobody interacting, else when the last staged interaction has ended.
	void Deactivate() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- Staged interactions ----

	// Character is taken out of play (its pawn interaction component), recorded, and on the next
	// tick brought onto AttachmentInObject and/or given this owner's view.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void StartInteraction(ABaseCharacter* Character, bool bDisableInput, bool bHideCharacter, bool bUnequipWeapon, bool bDisableOtherInteractions,
		bool bChangeViewTargetToActor, USceneComponent* AttachmentInObject, USceneComponent* AttachmentInCharacter, float BlendTime,
		EViewTargetBlendFunction BlendFunc, float BlendExp, bool bForceUncrouch);

	// Ends it: at once, or after the camera's blend back when the view was moved.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void EndInteraction(ABaseCharacter* Character, USceneComponent* AttachmentInObject, USceneComponent* AttachmentInCharacter, float BlendTime,
		EViewTargetBlendFunction BlendFunc, float BlendExp, bool bReturnViewTargetToActor);

	// TryInteract whatever the pawn side thinks: no distance, focus or input is asked for.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void ForceBeginInteraction(ABaseCharacter* Character) { TryInteract(Character); }

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void ForceBreakInteraction() { OnBreakInteraction.Broadcast(); }

	// The character looks at the owner from at most 200 units, along a clear line when asked, and
	// stands in the cone.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	bool IsLookingAt(ABaseCharacter* Character) const;

	// Whether Character stands in the cone in front of MessagePivot.
	bool IsInArrowCone(const AActor* Character) const;

	// MessagePivot's location, else the owner's root's, else the origin.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	FVector GetInteractionLocation() const;

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void SetMessagePivot(UPivotComponent* Pivot) { MessagePivot = Pivot; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	EInteractiveTypeFilter GetInteractiveFilter() const { return InteractiveFilter; }

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void SetInteractiveFilter(EInteractiveTypeFilter InteractiveTypeFilter) { InteractiveFilter = InteractiveTypeFilter; }

	// TextForInsufficientSkillMessage with the skill's name and level filled in.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	FText GenerateInsuficientSkillMessage() const;

	// Raised after OnInteractFPPSuccess.
	UFUNCTION(BlueprintImplementableEvent, Category = "Interaction")
	void OnFPPInteraction(AFPPCharacter* Character);

	// ---- Native state ----

	// Set by other systems (the loot items manager): the prompt is greyed, TryInteract refuses.
	bool bGreyedOut = false;
	// The prompt scans and holds the countdown until its animation allows it.
	bool bUseScanningPrompt = false;

	bool IsDeactivationPending() const { return bDeactivatePending; }
	bool IsExclusiveInteractionRunning() const { return bExclusiveInteractionRunning; }
	const FInteractionRecord* FindInteractionRecord(const ABaseCharacter* Character) const;
	int32 GetInteractionRecordCount() const { return InteractingCharacters.Num(); }

protected:
	// Whether at least one primitive of the owner blocks the player's forward interaction trace.
	bool CheckObjectSize() const;

	bool bInteractionInProgress = false;
	TWeakObjectPtr<ABaseCharacter> LastInteractingCharacter;
	TMap<TWeakObjectPtr<ABaseCharacter>, FInteractionRecord> InteractingCharacters;
	bool bExclusiveInteractionRunning = false;
	bool bStartPending = false;
	bool bDeactivatePending = false;

private:
	// Whether the player passes the skill or perk check.
	bool PassesSkillCheck(const AFPPCharacter& Player) const;
	void CompleteStart();
	// The record's end: the pawn is given back and OnEndInteraction is raised.
	void FinishInteraction(ABaseCharacter* Character);
	// T, or with bCameraCorrection the player's camera, not its root, lands on T.
	static void PlaceCharacter(ABaseCharacter& Character, const FTransform& T, bool bCameraCorrection);
};
