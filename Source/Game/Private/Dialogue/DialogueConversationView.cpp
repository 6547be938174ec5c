// UDialogueInteractiveComponent: each sequence of a conversation handed to the dialogue player
// with the player's look limited, the per-frame update of each phase, and the first-person
// camera's framing of the speaker.

#include "AI/BaseAIController.h"
#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "GameFramework/Character.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"

// ---- Playing a sequence ----

void UDialogueInteractiveComponent::PlayConversationSequence(const FDialogueTimeline& Timeline)
{
	// The phase changes before the dialogue player is looked up, so the per-frame step takes its
	// TALKING branch even when this function returns early below.
	DialoguePhase = EInteractiveDialoguePhase::TALKING;
	if (AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(this, 0); Controller && bLimitCamera)
	{
		// Limits are applied only while the camera is not yet blocked. Each sequence of a
		// conversation comes through here, and a second pass would save the reduced sensitivity as
		// the player's own: with 1.0 and a multiplier of 0.5, it would save 0.5 and leave 0.25.
		if (!Controller->IsCameraBlocked() && bCameraLimitActive)
		{
			Controller->BlockCamera(LimitCameraAngle, LimitCameraAngle);
			SavedLookSensitivityX = Controller->LookSensitivityX;
			SavedLookSensitivityY = Controller->LookSensitivityY;
			Controller->LookSensitivityX *= LimitCameraSensitivityX;
			Controller->LookSensitivityY *= LimitCameraSensitivityY;
		}
		// StartCameraBlendToCentre raises bCameraBlendPending. The first sequence played
		// afterwards uses it up and blocks the camera again with the same limits, leaving the
		// saved sensitivities alone.
		if (bBlendCameraToCenterWhenDialogueOptions && bCameraBlendPending && bCameraLimitActive)
		{
			bCameraBlendPending = false;
			Controller->BlockCamera(LimitCameraAngle, LimitCameraAngle);
		}
	}
	UDialoguePlayerComponent* Player = GetDialoguePlayer();
	if (!Player)
	{
		return;
	}
	BindToDialoguePlayer(Player);
	// Conversations started by a press play at priority 0; every other interaction type carries
	// DistancePlayedTextPriority.
	const int32 Priority = CurrentInteractionType != EDialogueInteractionType::Press ? static_cast<int32>(DistancePlayedTextPriority) : 0;
	if (ACharacter* Owner = OwnerCharacter.Get())
	{
		Player->PlayDialogueSequenceOnNPC(Owner, Timeline, AdditionalDialogueSpeakers, 0.f, 1.f, ESoundEffectSourcePresetChainType::SEC_None, Priority);
		// This has to follow the play call, because it acts on whatever sequence is current at
		// that moment.
		if (ActiveTopicDialogue)
		{
			Player->DisableSkipForCurrentSequence();
		}
		return;
	}
	AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
	UInteractiveFlowBase* Element = Topic ? Topic->GetCurrentFlowElementCached() : nullptr;
	// Reached only when the owner is not a character. A missing topic, a missing flow element and
	// an element that provides no sequences all end as a null Provider, and then nothing is
	// played.
	IInteractiveFlowSequencesProvider* Provider = Cast<IInteractiveFlowSequencesProvider>(Element);
	if (!Provider)
	{
		return;
	}
	Player->PlayDialogueSequence(Timeline, FText::GetEmpty(), AdditionalDialogueSpeakers, GetOwner(), 0.f, 1.f, FLinearColor(0.f, 0.f, 128.f, 1.f), nullptr,
		ESoundEffectSourcePresetChainType::SEC_None, Priority);
	// The flow element is told as soon as playback has been requested, without waiting for
	// OnPlaybackCompleted.
	Provider->SetSequenceFinished(true);
}

void UDialogueInteractiveComponent::BindToDialoguePlayer(UDialoguePlayerComponent* Player)
{
	// Runs for every sequence, so the bindings must be unique: a plain add would call the handlers
	// once more for each sequence already played. UnbindFromDialoguePlayer has to list the same
	// three pairs.
	Player->OnPlaybackCompleted.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnSequenceFinished);
	Player->OnPlaybackInterrupted.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnSequenceInterrupted);
	Player->OnEventFired.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnEventFired);
}

void UDialogueInteractiveComponent::UnbindFromDialoguePlayer(UDialoguePlayerComponent* Player)
{
	if (!Player)
	{
		return;
	}
	Player->OnPlaybackCompleted.RemoveDynamic(this, &UDialogueInteractiveComponent::OnSequenceFinished);
	Player->OnPlaybackInterrupted.RemoveDynamic(this, &UDialogueInteractiveComponent::OnSequenceInterrupted);
	Player->OnEventFired.RemoveDynamic(this, &UDialogueInteractiveComponent::OnEventFired);
}

// ---- The per-frame update ----

void UDialogueInteractiveComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// A pending start must get past this early exit, since it is served only at the end of a full
	// step.
	if (DialoguePhase == EInteractiveDialoguePhase::INACTIVE && !bStartPending && CanSkipFarIdleStep())
	{
		return;
	}
	const bool bTopicValid = HasCurrentInteractiveData();
	ShowInteractionMessage(bTopicValid);
	if (DialoguePhase == EInteractiveDialoguePhase::INACTIVE)
	{
		// Most NPCs are idle most of the time: their step asks only what can change something.
		TickInactive(bTopicValid);
		// Records what this full step left behind. CanSkipFarIdleStep compares against these three
		// values, so they must be taken after ShowInteractionMessage has written the prompt.
		StepActiveTopic = ActiveTopicDialogue;
		StepInteractionTopic = InteractionTopicDialogue;
		StepMessage = InteractionMessage;
		if (bStartPending)
		{
			OnInteractFPPEvent(InteractingCharacter.Get());
		}
		return;
	}
	// Read before the switch, so the follow test after it uses the style the frame began with,
	// whatever the calls in between do to CameraStyle.
	StyleAtFrameStart = CameraStyle;
	const bool bTopicConversation = ActiveTopicDialogue != nullptr;
	// Only a character owner has a look-at to follow with.
	UDialogueLookAtComponent* LookAt = OwnerCharacter.IsValid() ? GetOwnerLookAt() : nullptr;

	switch (DialoguePhase)
	{
	case EInteractiveDialoguePhase::INACTIVE:
		break;
	case EInteractiveDialoguePhase::BLEND_IN:
		if (CameraStyle == EDialogueCameraStyle::FPP)
		{
			// Exactly -1 means no blend: the camera is not moved, and the subtraction below makes
			// the time negative, so the phase finishes in this same frame. Otherwise it counts
			// down: 0.020 s left with 0.016 s frames gives 0.004, then -0.012, which finishes.
			if (BlendTimeLeft != -1.f)
			{
				UpdateDialogueCamera(DeltaTime);
			}
			bBlendingIn = true;
			BlendTimeLeft -= DeltaTime;
			if (BlendTimeLeft < 0.f)
			{
				FinishBlendIn();
				SaveAndTakeLookAtControl();
				AdvanceFlow();
			}
		}
		else
		{
			// Other styles have no timed blend, so the first step in this phase finishes it and
			// advances the flow.
			FinishBlendIn();
			AdvanceFlow();
			OnDialogueStarted.Broadcast();
			if (UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this))
			{
				Progression->ResetLastDialogueChoice();
			}
			const ADialogueScene* Scene = SpawnedScene.Get();
			// Comes after AdvanceFlow so that playback started there is held too. A scene that
			// does not exist counts as not ready.
			if (UDialoguePlayerComponent* Player = GetDialoguePlayer(); Player && !(Scene && Scene->IsSceneReady()))
			{
				Player->PausePlayback();
			}
		}
		break;
	case EInteractiveDialoguePhase::TALKING:
		// Refreshed before the camera update, which reads it: when it is false and bCameraZoom is
		// off, UpdateDialogueCamera snaps to the base camera instead of easing.
		bIsInteracting = !bTopicConversation;
		if (CameraStyle == EDialogueCameraStyle::FPP)
		{
			USceneComponent* OwnerCamera = GetOwnerCamera();
			// While the blend is active it drives the owner's camera and UpdateDialogueCamera is
			// not called, so CameraRelativeLocation is taken from InteractiveCamera here instead.
			if (OwnerCharacter.IsValid() && CameraBlend.IsActive() && bBlendCameraToCenterWhenDialogueOptions && OwnerCamera)
			{
				OwnerCamera->SetWorldTransform(CameraBlend.Tick(DeltaTime));
				if (InteractiveCamera)
				{
					CameraRelativeLocation = InteractiveCamera->GetRelativeLocation();
				}
			}
			else
			{
				UpdateDialogueCamera(DeltaTime);
			}
			const AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(this, 0);
			if (Controller && Controller->IsCameraBlocked() && OwnerCamera)
			{
				OwnerCamera->SetRelativeLocation(CameraRelativeLocation + Controller->GetLookOffset().Vector());
			}
		}
		break;
	case EInteractiveDialoguePhase::CHOOSING:
		bIsInteracting = !bTopicConversation;
		if (CameraStyle == EDialogueCameraStyle::FPP && bBlendCameraToCenterWhenDialogueOptions)
		{
			// Must run before SetTarget: it recomputes CameraCentreTransform, so the blend keeps
			// heading for the speaker even if the speaker moves while the player is choosing.
			UpdateDialogueCamera(DeltaTime);
			CameraBlend.SetTarget(CameraCentreTransform);
			if (CameraBlend.IsActive())
			{
				const FTransform Blended = CameraBlend.Tick(DeltaTime);
				if (USceneComponent* OwnerCamera = GetOwnerCamera())
				{
					OwnerCamera->SetWorldTransform(Blended);
				}
			}
		}
		break;
	case EInteractiveDialoguePhase::BLEND_OUT:
		bIsInteracting = false;
		if (CameraStyle == EDialogueCameraStyle::FPP)
		{
			BlendTimeLeft -= DeltaTime;
			if (BlendTimeLeft < 0.f)
			{
				// The speakers are emptied last, so listeners to OnInteractionFinishedEvent can
				// still read them.
				OnDialogueSceneEndedDelegate(false);
				ReleasePlayerAfterFirstPersonConversation();
				OnInteractionFinishedEvent.Broadcast();
				AdditionalDialogueSpeakers.Empty();
			}
		}
		break;
	}
	if (LookAt && (DialoguePhase == EInteractiveDialoguePhase::TALKING || DialoguePhase == EInteractiveDialoguePhase::BLEND_OUT)
		&& StyleAtFrameStart == EDialogueCameraStyle::None && bForceLookingAtPlayer)
	{
		LookAt->UpdatePlayerFollowing(true);
	}
	if (LookAt && !GetCurrentInteractiveData() && LookAt->IsFollowingPlayer() && !LookAt->bForceLookingAtPlayer && !bForceLookingAtPlayer)
	{
		LookAt->StopFollowingPlayer();
	}
	// Checked again at the end, so a start requested during this step is served in the same frame.
	if (bStartPending)
	{
		OnInteractFPPEvent(InteractingCharacter.Get());
	}
}

void UDialogueInteractiveComponent::TickInactive(bool bTopicValid)
{
	// Only a character owner has a look-at to follow with (the held look-at is one found on it).
	UDialogueLookAtComponent* LookAt = GetOwnerLookAt();
	if (!LookAt)
	{
		return;
	}
	// The cheap tests first: CanInteract is asked only when following could change at all.
	if (AttitudeState == 0 && LookAt->CouldPlayerFollowingChange(bForceLookingAtPlayer) && (bForceLookingAtPlayer || CanInteract()))
	{
		LookAt->UpdatePlayerFollowing(bForceLookingAtPlayer);
	}
	// Letting go does not depend on AttitudeState, unlike the update above. Either forced look, or
	// a valid topic, keeps the NPC following.
	if (LookAt->IsFollowingPlayer() && !LookAt->bForceLookingAtPlayer && !bForceLookingAtPlayer && !bTopicValid)
	{
		LookAt->StopFollowingPlayer();
	}
}

bool UDialogueInteractiveComponent::CanSkipFarIdleStep() const
{
	// Far away the step could still be seen in two places, so both are asked here:
	// - the prompt text is a field anyone may read at any moment: it must already be the one the
	//   step writes (the topics and the text the last full step left);
	// - a look-at that follows (to be let go) or holds a stop request (to be cleared; kept until
	//   the player is back, it would turn the NPC to its own look then).
	// Nothing else is: CanInteract, the attitude and the forced look only decide within the
	// following radius, and this component reads no other radius while idle.
	const AActor* Owner = GetOwner();
	const UDialogueLookAtComponent* LookAt = HeldLookAt;
	// The held look-at is trusted only while the owner's component stamp and character match those
	// it was found with. Any mismatch answers false, which merely costs one full step.
	if (!LookAt || !Owner || Owner->GetComponentsStamp() != HeldLookAtStamp || !OwnerCharacter.HasSameIndexAndSerialNumber(HeldLookAtOwner)
		|| !LookAt->IsAtRest())
	{
		return false;
	}
	if (ActiveTopicDialogue != StepActiveTopic || InteractionTopicDialogue != StepInteractionTopic || !InteractionMessage.IdenticalTo(StepMessage))
	{
		return false;
	}
	// The same test as the look-at's own, so that no player it calls near is taken as far here.
	const APawn* Player = UDialogueLookAtComponent::GetFirstPlayerPawn(GetWorld());
	// No player pawn counts as far away, and so does standing exactly on the radius. Squared
	// values avoid a root: a radius of 500 is compared as 250000.
	return !Player || FVector::DistSquared(Owner->GetActorLocation(), Player->GetActorLocation()) >= FMath::Square(double(LookAt->HeadFollowingRadius));
}

void UDialogueInteractiveComponent::ShowInteractionMessage(bool bTopicValid)
{
	const FText& Wanted = bTopicValid ? SavedInteractionMessage : FText::GetEmpty();
	// Writing only on a difference leaves an unchanged prompt untouched from frame to frame.
	if (!InteractionMessage.IdenticalTo(Wanted))
	{
		InteractionMessage = Wanted;
	}
}

void UDialogueInteractiveComponent::FinishBlendIn()
{
	if (LoopInteractionAnimation && OwnerCharacter.IsValid())
	{
		OwnerCharacter->PlayAnimMontage(LoopInteractionAnimation, 1.f);
	}
	bIsInteracting = ActiveTopicDialogue == nullptr;
	bBlendingIn = false;
}

USceneComponent* UDialogueInteractiveComponent::GetOwnerCamera() const
{
	// Searched anew on each call and null when the owner has no camera, so callers test the
	// result.
	const AActor* Owner = GetOwner();
	return Owner ? Owner->FindComponentByClass<UCameraComponent>() : nullptr;
}

// ---- The view at the start ----

void UDialogueInteractiveComponent::PrepareDialogueView()
{
	// An actor target wins over a character in UpdateDialogueCamera, so one left from an earlier
	// conversation has to be cleared for the owner to be framed.
	CameraTargetActor.Reset();
	CameraTargetCharacter = OwnerCharacter;
	bCameraLimitActive = true;
	AFPPCharacter* Player = InteractingCharacter.Get();
	ACharacter* Owner = OwnerCharacter.Get();
	if (!Player)
	{
		return;
	}
	if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt(); LookAt && Owner)
	{
		const FVector Eye = Player->GetActorLocation() + FVector(0.0, 0.0, Player->BaseEyeHeight);
		// Compares facing directions, not positions: two characters facing each other give a dot
		// of -1 and 180 degrees, two facing the same way give 0. The clamp keeps rounding errors
		// inside the range of Acos.
		const double Dot = FVector::DotProduct(Player->GetActorForwardVector(), Owner->GetActorForwardVector());
		const double Angle = FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(Dot, -1.0, 1.0)));
		const FRotator Aim = LookAt->ConvertLocationToAimOffset(Eye);
		const bool bOutside = Aim.Yaw < LookAt->MinYaw || Aim.Yaw > LookAt->MaxYaw;
		if (bOutside && LookAt->InteractionRotation != EDialogueInteractionRotation::VE_WholeBody)
		{
			LookAt->bRotateInPlaceRequested = true;
		}
		// A whole-body NPC whose angle reaches the maximum falls through to LookAtLocation below;
		// VE_None gets neither call.
		if (LookAt->InteractionRotation == EDialogueInteractionRotation::VE_WholeBody && Angle < LookAt->MaxWholeBodyRotationAngle)
		{
			LookAt->LookAtWithoutOffset(Eye);
		}
		else if (LookAt->InteractionRotation != EDialogueInteractionRotation::VE_None)
		{
			LookAt->LookAtLocation(Eye, true);
		}
	}
	const AInteractiveDialogueData* Data = UGlobalFunctionLibrary::GetDialogue(InteractionTopicDialogue, this);
	if (ChooseCameraStyle(Data) == EDialogueCameraStyle::FPP && InteractiveCamera && Owner)
	{
		// The view starts from the player's own rotation and camera position, so easing begins at
		// what the player already sees.
		CameraRotation = Player->GetRootComponent() ? Player->GetRootComponent()->GetComponentRotation() : FRotator::ZeroRotator;
		const USceneComponent* PlayerCamera = Player->FindComponentByClass<UCameraComponent>();
		CameraLocation = PlayerCamera ? PlayerCamera->GetComponentLocation() : Player->GetActorLocation();
		UpdateDialogueCamera(0.f);
		if (ABaseAIController* AI = Cast<ABaseAIController>(Owner->GetController()))
		{
			AI->SetBlockSecondaryMoveToRequests(true, EBlockSecondaryMoveToReason::DuringDialogue);
		}
		// Parent and relative transform must be saved before detaching, which loses both. Once
		// detached, the camera stays in place when the owner moves.
		InteractiveCameraParent = InteractiveCamera->GetAttachParent();
		InteractiveCameraRelative = InteractiveCamera->GetRelativeTransform();
		InteractiveCamera->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
}

// ---- Framing ----

void UDialogueInteractiveComponent::UpdateDialogueCamera(float DeltaSeconds)
{
	ACharacter* TargetCharacter = CameraTargetCharacter.Get();
	AActor* TargetActor = CameraTargetActor.Get();
	if (!TargetCharacter && !TargetActor)
	{
		return;
	}
	FVector Target = FVector::ZeroVector;
	if (TargetActor)
	{
		Target = TargetActor->GetActorLocation();
	}
	else if (const USkeletalMeshComponent* Mesh = TargetCharacter->GetMesh())
	{
		Target = Mesh->GetSocketLocation(HeadCenterSocket);
	}
	else
	{
		Target = TargetCharacter->GetActorLocation();
	}
	const USceneComponent* OwnerCamera = GetOwnerCamera();
	const AFPPCharacter* Player = InteractingCharacter.Get();
	const USceneComponent* PlayerCamera = Player ? Player->FindComponentByClass<UCameraComponent>() : nullptr;
	// Decides whose camera the framing is measured from: the owner's or the player's.
	const USceneComponent* BaseCamera = bBlendToDefaultCameraPosition ? OwnerCamera : PlayerCamera;
	if (!BaseCamera)
	{
		return;
	}
	const FVector Base = BaseCamera->GetComponentLocation();
	FVector Direction = Base - Target;
	// Normalizing is skipped when the camera practically sits on the target and there is no usable
	// direction.
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction = Direction.GetSafeNormal();
	}
	const FRotator Wanted = FRotationMatrix::MakeFromX(-Direction).Rotator();
	// Direction points from the target to the camera. With the target at the origin, the camera at
	// (300, 0, 0) and a zoom distance of 100, Zoom is (100, 0, 0) and Wanted looks along -X.
	const FVector Zoom = Target + CameraZoomDistance * Direction;

	if (bIsInteracting || bCameraZoom)
	{
		CameraRotation = FMath::RInterpTo(CameraRotation, Wanted, DeltaSeconds, BlendTimeRotationMultiplier);
		if (bCameraZoom)
		{
			CameraLocation = FMath::VInterpTo(CameraLocation, Zoom, DeltaSeconds, CameraLocationInterpSpeed);
		}
		else
		{
			// Direction has unit length, so this lies one unit behind the base camera, away from
			// the speaker.
			const FVector To = bBlendToDefaultCameraPosition ? Base + Direction : Base;
			CameraLocation = FMath::VInterpTo(CameraLocation, To, DeltaSeconds, 2.f);
		}
	}
	else
	{
		// With neither interaction nor zoom, the view copies the base camera exactly, without
		// easing.
		CameraRotation = BaseCamera->GetComponentRotation();
		CameraLocation = Base;
	}
	if (InteractiveCamera)
	{
		InteractiveCamera->SetWorldLocationAndRotation(CameraLocation, CameraRotation);
		CameraCentreTransform = InteractiveCamera->GetComponentTransform();
	}
	if (OwnerCamera)
	{
		CameraRelativeLocation = OwnerCamera->GetRelativeLocation();
	}
}

void UDialogueInteractiveComponent::SetViewToDialogueSpeaker(int32 Id)
{
	// Cleared before Id is checked, so an index out of range returns the view to the character
	// last set. -1 selects the owner.
	CameraTargetActor.Reset();
	if (Id == -1)
	{
		CameraTargetCharacter = OwnerCharacter;
		return;
	}
	if (!AdditionalDialogueSpeakers.IsValidIndex(Id))
	{
		return;
	}
	AActor* Actor = AdditionalDialogueSpeakers[Id].ActorReference.Get();
	if (ACharacter* Character = Cast<ACharacter>(Actor))
	{
		CameraTargetCharacter = Character;
	}
	else
	{
		// CameraTargetCharacter keeps its old value. If the speaker's reference is null, the view
		// falls back to that character.
		CameraTargetActor = Actor;
	}
}

void UDialogueInteractiveComponent::StartCameraBlendToCentre()
{
	USceneComponent* OwnerCamera = GetOwnerCamera();
	if (!bBlendCameraToCenterWhenDialogueOptions || !OwnerCamera)
	{
		return;
	}
	bCameraBlendPending = true;
	// The blend starts from where the owner's camera is now; the CHOOSING step then advances it
	// and renews its target every frame.
	CameraBlend.Init(OwnerCamera->GetComponentTransform(), CameraCentreTransform, FTransform::Identity, BlendCameraToCenterTime, BlendCameraToCenterCurve);
}
