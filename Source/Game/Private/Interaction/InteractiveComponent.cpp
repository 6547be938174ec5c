/*
 * Decides whether a character may use an object and runs the staged interaction that follows.
 * TryInteract applies the skill check and announces the outcome. StartInteraction stores a record
 * per character in InteractingCharacters, the next tick completes the start for a player, and
 * TickComponent then moves the record from blending in to attached. EndInteraction either finishes
 * at once or sets blending out, which the tick carries to FinishInteraction. Deactivate waits
 * until the map of records is empty, since the tick drives the stages.
 */
#include "Interaction/InteractiveComponent.h"

#include "AbilitySystemComponent.h"
#include "Camera/CameraComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/BaseCharacter.h"
#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameplayEffect.h"
#include "HUD/InteractionText.h"
#include "HUD/QuickInfo.h"
#include "HUD/UIFunctionLibrary.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Interaction/PivotComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"
#include "Player/Progression/SkillsBranch.h"

DEFINE_LOG_CATEGORY_STATIC(LogInteractive, Log, All);

namespace InteractiveComponentPrivate
{
// The player's forward interaction trace and look test.
constexpr ECollisionChannel InteractionBlockChannel = ECC_GameTraceChannel2;
constexpr float LookAtTraceLength = 200.f;

const TCHAR* const TryInteractContext = TEXT("UInteractiveComponent::TryInteract");
const TCHAR* const MessageContext = TEXT("UInteractiveComponent::GenerateInsuficientSkillMessage");

UPawnInteractionComponent* PawnInteractionOf(const AActor* Character)
{
	return GetComponentByNameOrClass<UPawnInteractionComponent>(Character);
}
}

UInteractiveComponent::UInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UInteractiveComponent::BeginPlay()
{
	Super::BeginPlay();
	// The flag can just be turned off here: it stays on if the owner has a primitive that blocks
	// the interaction channel.
	bRespectObjectSize = bRespectObjectSize && CheckObjectSize();
	const bool bLooks = InteractionMethod == EInteractionMethod::IM_LookAt || InteractionMethod == EInteractionMethod::IM_LookAtInDetectiveMode;
	if (bLooks && InteractiveFilter == EInteractiveTypeFilter::Investigate)
	{
		bUseScanningPrompt = true;
	}
}

bool UInteractiveComponent::CheckObjectSize() const
{
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return false;
	}
	TArray<UPrimitiveComponent*> Primitives;
	Owner->GetComponents(Primitives);
	return Primitives.ContainsByPredicate([](const UPrimitiveComponent* Primitive)
		{ return Primitive->GetCollisionResponseToChannel(InteractiveComponentPrivate::InteractionBlockChannel) == ECR_Block; });
}

// The attribute check has precedence: with bCheckAttributeLevel set, PerkTagToCheck is not looked
// at. An attribute check without a table, or a perk check without a valid tag, requires nothing
// and passes.
bool UInteractiveComponent::PassesSkillCheck(const AFPPCharacter& Player) const
{
	using namespace InteractiveComponentPrivate;
	const UAbilitySystemComponent* Abilities = Player.GetAbilitySystemComponent();
	if (bCheckAttributeLevel)
	{
		if (!RequiredAttribute.DataTable)
		{
			return true;
		}
		// A named skill that cannot be found is a broken set-up, not a free pass.
		const FSkillsBranch* Row = RequiredAttribute.GetRow<FSkillsBranch>(TryInteractContext);
		if (!Row || !Row->AttributeReference.IsValid())
		{
			UE_LOG(LogInteractive, Warning, TEXT("%s: %s names no skill with an attribute (%s); the check fails"), TryInteractContext,
				*GetPathName(), *RequiredAttribute.RowName.ToString());
			return false;
		}
		// Without an ability system the value counts as 0. For a required level of 3, a value of
		// 2.9 fails and 3 passes.
		const float Value = Abilities ? Abilities->GetNumericAttribute(Row->AttributeReference) : 0.f;
		return Value >= float(RequiredAttributeLevel);
	}
	if (!PerkTagToCheck.IsValid())
	{
		return true;
	}
	return Abilities && Abilities->HasMatchingGameplayTag(PerkTagToCheck);
}

void UInteractiveComponent::TryInteract(ABaseCharacter* Character)
{
	if (!IsActive() || bExclusiveInteractionRunning || bGreyedOut)
	{
		return;
	}
	if (AFPPCharacter* Player = Cast<AFPPCharacter>(Character))
	{
		bool bFailed = false;
		if (bPerformSkillCheck)
		{
			bFailed = !PassesSkillCheck(*Player);
			if (bFailed && bShowErrorMessageAfterFail)
			{
				UUIFunctionLibrary::ShowMessageOnScreen(this, FailMessageWidgetClass.Get(), NAME_None, GenerateInsuficientSkillMessage(), true);
			}
		}
		if (const UFPPPawnInteractionComponent* Interaction = Player->PawnInteractionComponent.Get())
		{
			Interaction->ResetPromptProgress();
		}
		if (bFailed)
		{
			OnInteractFPPFailure.Broadcast(Player, EInteractionResult::IR_SKILL_CHECK_FAIL);
		}
		else
		{
			OnInteractFPPSuccess.Broadcast(Player);
			OnFPPInteraction(Player);
		}
		return;
	}
	// A null character, or one that is neither player nor AI, arrives here too and is broadcast as
	// null.
	OnTryInteractAI.Broadcast(Cast<AAICharacter>(Character));
}

// Names the missing skill and its level for the player. When the row, the game state's table or a
// matching effect is not found, Arguments stays empty and the text is formatted without a name or
// level.
FText UInteractiveComponent::GenerateInsuficientSkillMessage() const
{
	using namespace InteractiveComponentPrivate;
	FFormatNamedArguments Arguments;
	if (bCheckAttributeLevel)
	{
		if (RequiredAttribute.DataTable && !RequiredAttribute.RowName.IsNone())
		{
			if (const FSkillsBranch* Row = RequiredAttribute.GetRow<FSkillsBranch>(MessageContext))
			{
				Arguments.Add(TEXT("SkillName"), Row->SkillName);
				Arguments.Add(TEXT("SkillLvl"), FText::AsNumber(RequiredAttributeLevel));
			}
		}
	}
	else if (PerkTagToCheck.IsValid())
	{
		const AMyGameState* GameState = GetWorld() ? GetWorld()->GetGameState<AMyGameState>() : nullptr;
		const UDataTable* SkillTree = GameState && GameState->DataTableStore ? GameState->DataTableStore->SkillTree.Get() : nullptr;
		if (SkillTree)
		{
			// Every match is taken: the last one in table, level and effect order wins.
			TArray<FSkillsBranch*> Rows;
			SkillTree->GetAllRows<FSkillsBranch>(MessageContext, Rows);
			for (const FSkillsBranch* Row : Rows)
			{
				for (const TPair<int32, FGameplayEffectsForSkillLevel>& Level : Row->PerksForSkillLevel)
				{
					for (const TSubclassOf<UGameplayEffect>& Effect : Level.Value.GameplayEffects)
					{
						const UGameplayEffect* Default = Effect ? Effect->GetDefaultObject<UGameplayEffect>() : nullptr;
						// Checks the effect's own tags and the tags it grants, on the class
						// default object, so no effect is created. HasTag also accepts a more
						// specific tag: looking for A.B matches A.B.C.
						if (Default
							&& (Default->InheritableGameplayEffectTags.CombinedTags.HasTag(PerkTagToCheck)
								|| Default->InheritableOwnedTagsContainer.CombinedTags.HasTag(PerkTagToCheck)))
						{
							Arguments.Add(TEXT("SkillName"), Row->SkillName);
							Arguments.Add(TEXT("SkillLvl"), FText::AsNumber(Level.Key));
						}
					}
				}
			}
		}
	}
	return FText::Format(TextForInsufficientSkillMessage, Arguments);
}

// Looking at the object means that the first thing the eye ray hits within 200 units belongs to
// the owner, that nothing else hides that point if the visibility check is on, and that the
// character stands inside the arrow cone.
bool UInteractiveComponent::IsLookingAt(ABaseCharacter* Character) const
{
	using namespace InteractiveComponentPrivate;
	UWorld* World = GetWorld();
	if (!World || !Character)
	{
		return false;
	}
	FVector Eye;
	FVector Direction;
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(Character))
	{
		if (!Player->Camera)
		{
			return false;
		}
		Eye = Player->Camera->GetComponentLocation();
		Direction = Player->Camera->GetForwardVector();
	}
	else if (const AAICharacter* AI = Cast<AAICharacter>(Character); AI && AI->GetMesh())
	{
		Eye = AI->GetMesh()->GetComponentLocation() + FVector(0.f, 0.f, AI->BaseEyeHeight);
		Direction = AI->GetMesh()->GetForwardVector();
	}
	else
	{
		return false;
	}
	FHitResult Hit;
	if (!World->LineTraceSingleByChannel(Hit, Eye, Eye + Direction * LookAtTraceLength, InteractionBlockChannel) || Hit.GetActor() != GetOwner())
	{
		return false;
	}
	if (bEnforceVisibilityCheck)
	{
		// Both actors are ignored and the trace ends at the point already hit, so just a third
		// object between them can block it.
		FCollisionQueryParams Params(TEXT("LineOfSight"), true);
		Params.AddIgnoredActor(Character);
		Params.AddIgnoredActor(GetOwner());
		FHitResult Blocker;
		if (World->LineTraceSingleByChannel(Blocker, Eye, Hit.Location, ECC_Visibility, Params))
		{
			return false;
		}
	}
	return IsInArrowCone(Character);
}

bool UInteractiveComponent::IsInArrowCone(const AActor* Character) const
{
	if (!MessagePivot || ArrowConeAngle == 360.f || !Character)
	{
		return true;
	}
	FVector ToCharacter = Character->GetActorLocation() - MessagePivot->GetComponentLocation();
	// On the pivot itself the direction stays a near-zero vector; its cosine is about 0, so it
	// counts as 90 degrees off and a cone of 120 rejects it.
	if (ToCharacter.SizeSquared() > 1e-8)
	{
		ToCharacter.Normalize();
	}
	const double Cosine = FMath::Clamp(FVector::DotProduct(ToCharacter, MessagePivot->GetForwardVector()), -1.0, 1.0);
	// ArrowConeAngle is the full opening: 90 accepts a character up to 45 degrees to either side
	// of the pivot's forward vector.
	return ArrowConeAngle / 2.f >= FMath::RadiansToDegrees(FMath::Acos(Cosine));
}

FVector UInteractiveComponent::GetInteractionLocation() const
{
	if (MessagePivot)
	{
		return MessagePivot->GetComponentLocation();
	}
	const USceneComponent* Root = GetOwner() ? GetOwner()->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

const FInteractionRecord* UInteractiveComponent::FindInteractionRecord(const ABaseCharacter* Character) const
{
	// The cast serves the key type alone; the character is not changed. The returned pointer holds
	// until a record is added or removed.
	return InteractingCharacters.Find(TWeakObjectPtr<ABaseCharacter>(const_cast<ABaseCharacter*>(Character)));
}

// First stage of a start: it fills the record and tells the pawn at once, while the view, the
// offset and OnStartInteraction wait for CompleteStart on the next tick.
void UInteractiveComponent::StartInteraction(ABaseCharacter* Character, bool bDisableInput, bool bHideCharacter, bool bUnequipWeapon,
	bool bDisableOtherInteractions, bool bChangeViewTargetToActor, USceneComponent* AttachmentInObject, USceneComponent* AttachmentInCharacter,
	float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp, bool bForceUncrouch)
{
	LastInteractingCharacter = Character;
	if (UCameraComponent* Camera = Cast<UCameraComponent>(AttachmentInCharacter))
	{
		if (const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this); Player && Player->Camera)
		{
			Camera->bConstrainAspectRatio = Player->Camera->bConstrainAspectRatio;
			Camera->SetAspectRatio(Player->Camera->AspectRatio);
		}
	}
	FInteractionRecord Record;
	Record.AttachmentInCharacter = AttachmentInCharacter;
	Record.AttachmentInObject = AttachmentInObject;
	Record.BlendTime = BlendTime;
	Record.BlendFunc = BlendFunc;
	Record.BlendExp = BlendExp;
	Record.bChangeViewTargetToActor = bChangeViewTargetToActor;
	Record.bHasAttachmentInObject = AttachmentInObject != nullptr;
	Record.bDisableOtherInteractions = bDisableOtherInteractions;
	Record.bForceUncrouch = bForceUncrouch;
	if (!Character)
	{
		return;
	}
	// Known from the start, so a caller ending the interaction before the next tick finds the player.
	if (AFPPCharacter* Player = Cast<AFPPCharacter>(Character))
	{
		InteractingPlayerCharacter = Player;
	}
	// A previous interaction of this character still blending out is ended now: replaced, its end
	// (the pawn given back, OnEndInteraction) would be lost.
	if (const FInteractionRecord* Previous = InteractingCharacters.Find(Character); Previous && Previous->State == EInteractionRecordState::BlendingOut)
	{
		FinishInteraction(Character);
	}
	if (UPawnInteractionComponent* Pawn = InteractiveComponentPrivate::PawnInteractionOf(Character))
	{
		Pawn->StartInteraction(bDisableInput, bHideCharacter, bUnequipWeapon, GetOwner(), this);
	}
	bStartPending = true;
	InteractingCharacters.Add(Character, Record);
}

// Second stage, run from the tick. If the interaction has finished in between, its record is gone
// and no start is announced.
void UInteractiveComponent::CompleteStart()
{
	ABaseCharacter* Character = LastInteractingCharacter.Get();
	FInteractionRecord* Record = Character ? InteractingCharacters.Find(Character) : nullptr;
	if (!Record)
	{
		return;
	}
	APlayerController* Controller = Cast<APlayerController>(Character->GetController());
	if (Record->bChangeViewTargetToActor && Controller)
	{
		Controller->SetViewTargetWithBlend(GetOwner(), Record->BlendTime, EViewTargetBlendFunction(Record->BlendFunc), Record->BlendExp, false);
	}
	InteractingPlayerCharacter = Cast<AFPPCharacter>(Character);
	if (Character->bIsCrouched && Record->bForceUncrouch)
	{
		Character->UnCrouch();
	}
	// An object attachment blends the character into place, a view change alone just lets the time
	// run, and with neither the state stays None and the tick leaves the record alone.
	if (Record->bHasAttachmentInObject)
	{
		USceneComponent* Root = Character->GetRootComponent();
		if (!Record->AttachmentInCharacter.IsValid())
		{
			Record->AttachmentInCharacter = Root;
		}
		Record->State = EInteractionRecordState::BlendingIn;
		if (Root)
		{
			// RelativeOffset is the root as seen from the character's attachment point, so
			// applying it to the object's point brings the two points together. With the
			// character's point 60 above the root and the object's at height 150, the root goes to
			// 90. Scales are set to 1 to keep the character's own scale out of the offset.
			FTransform Point = Record->AttachmentInCharacter->GetComponentTransform();
			Point.SetScale3D(FVector::OneVector);
			Record->RelativeOffset = Root->GetComponentTransform().GetRelativeTransform(Point);
			Record->RelativeOffset.SetScale3D(FVector::OneVector);
			Record->StartTransform = Root->GetComponentTransform();
			if (const AController* Any = Character->GetController())
			{
				// PlaceCharacter writes the control rotation, so the blend starts from where the
				// player looks and not from the body's yaw.
				Record->StartTransform.SetRotation(Any->GetControlRotation().Quaternion());
			}
		}
	}
	else if (Record->bChangeViewTargetToActor)
	{
		Record->State = EInteractionRecordState::BlendingIn;
	}
	// Set before the broadcast, so listeners already see the component as interacting; the
	// exclusive flag makes TryInteract return early until FinishInteraction.
	bExclusiveInteractionRunning = Record->bDisableOtherInteractions;
	bIsInteracting = true;
	OnStartInteraction.Broadcast();
}

void UInteractiveComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bStartPending && Cast<AFPPCharacter>(LastInteractingCharacter.Get()))
	{
		CompleteStart();
		bStartPending = false;
	}
	// Finishing removes a record and calls listeners that may change the map, so it waits until
	// the iteration is over.
	TArray<TWeakObjectPtr<ABaseCharacter>> Finished;
	for (auto It = InteractingCharacters.CreateIterator(); It; ++It)
	{
		ABaseCharacter* Character = It->Key.Get();
		FInteractionRecord& Record = It->Value;
		if (!Character)
		{
			It.RemoveCurrent();
			continue;
		}
		USceneComponent* Attachment = Record.AttachmentInObject.Get();
		switch (Record.State)
		{
		case EInteractionRecordState::BlendingIn:
		case EInteractionRecordState::BlendingOut:
			Record.ElapsedTime += DeltaTime;
			// A blend time of 0 ends here in the first tick, so the division below never meets a
			// zero. With 0.5 seconds and ticks of 0.2, the blend is at 0.4, then 0.8, and the
			// third tick switches to Attached.
			if (Record.ElapsedTime >= Record.BlendTime)
			{
				if (Record.State == EInteractionRecordState::BlendingOut)
				{
					Finished.Add(It->Key);
				}
				else
				{
					Record.ElapsedTime = Record.BlendTime;
					Record.State = EInteractionRecordState::Attached;
				}
			}
			else if (Record.State == EInteractionRecordState::BlendingIn && Record.bHasAttachmentInObject && Attachment)
			{
				const FTransform Target = Record.RelativeOffset * Attachment->GetComponentTransform();
				FTransform Placed;
				Placed.Blend(Record.StartTransform, Target, Record.ElapsedTime / Record.BlendTime);
				PlaceCharacter(*Character, Placed, false);
			}
			break;
		case EInteractionRecordState::Attached:
			if (Record.bHasAttachmentInObject && Attachment)
			{
				PlaceCharacter(*Character, Record.RelativeOffset * Attachment->GetComponentTransform(), false);
			}
			break;
		default:
			break;
		}
	}
	for (const TWeakObjectPtr<ABaseCharacter>& Character : Finished)
	{
		FinishInteraction(Character.Get());
	}
	if (bDeactivatePending)
	{
		Deactivate();
	}
}

// Control rotation gets the full rotation, while the body gets the yaw alone and stays upright.
void UInteractiveComponent::PlaceCharacter(ABaseCharacter& Character, const FTransform& T, bool bCameraCorrection)
{
	FVector Location = T.GetLocation();
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(&Character); bCameraCorrection && Player && Player->Camera)
	{
		// T says where the camera should be, so the actor is shifted by its offset from the
		// camera: with the actor 60 below it, a target height of 200 puts the actor at 140.
		Location += Player->GetActorLocation() - Player->Camera->GetComponentLocation();
	}
	Character.SetActorLocation(Location);
	const FRotator Rotation = T.Rotator();
	if (AController* Controller = Character.GetController())
	{
		Controller->SetControlRotation(Rotation);
	}
	Character.SetActorRotation(FRotator(0.f, Rotation.Yaw, 0.f));
}

void UInteractiveComponent::FinishInteraction(ABaseCharacter* Character)
{
	bExclusiveInteractionRunning = false;
	bIsInteracting = false;
	if (UPawnInteractionComponent* Pawn = InteractiveComponentPrivate::PawnInteractionOf(Character))
	{
		Pawn->StopInteraction();
	}
	OnEndInteraction.Broadcast();
	// Removed last, so a listener that calls Deactivate during the broadcast still finds the map
	// filled and is deferred; EndInteraction or the tick then carries it out.
	InteractingCharacters.Remove(Character);
}

// Without a record the call does nothing, so ending an interaction that has already finished has
// no effect.
void UInteractiveComponent::EndInteraction(ABaseCharacter* Character, USceneComponent* AttachmentInObject, USceneComponent* /*AttachmentInCharacter*/,
	float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp, bool bReturnViewTargetToActor)
{
	FInteractionRecord* Record = Character ? InteractingCharacters.Find(Character) : nullptr;
	if (!Record)
	{
		return;
	}
	if (AttachmentInObject && bReturnViewTargetToActor)
	{
		PlaceCharacter(*Character, AttachmentInObject->GetComponentTransform(), true);
	}
	if (Cast<AFPPCharacter>(Character))
	{
		InteractingPlayerCharacter.Reset();
	}
	// When the view was taken, the record lives on until the tick has counted the return blend,
	// and then the pawn is released; this BlendTime replaces the one from the start.
	if (Record->bChangeViewTargetToActor)
	{
		if (APlayerController* Controller = Cast<APlayerController>(Character->GetController()))
		{
			Controller->SetViewTargetWithBlend(Character, BlendTime, BlendFunc, BlendExp);
		}
		Record->BlendTime = BlendTime;
		Record->ElapsedTime = 0.f;
		Record->State = EInteractionRecordState::BlendingOut;
		return;
	}
	FinishInteraction(Character);
	if (bDeactivatePending && InteractingCharacters.IsEmpty())
	{
		Deactivate();
	}
}

void UInteractiveComponent::Activate(bool bReset)
{
	// Activating again cancels a deactivation that still waits for an interaction to end.
	bDeactivatePending = false;
	Super::Activate(bReset);
}

void UInteractiveComponent::Deactivate()
{
	// Deactivating stops the component's tick, which would leave a blend unfinished and the
	// character unreleased, so it is put off while records remain.
	if (!InteractingCharacters.IsEmpty())
	{
		bDeactivatePending = true;
		return;
	}
	bDeactivatePending = false;
	Super::Deactivate();
}
