// UDialogueInteractiveComponent: how a conversation starts (the wait until the player is ready,
// the beginning with its attitudes, camera style, staged scene and HUD) and how it ends, with the
// staged scene's callbacks.

#include "AI/BaseAIController.h"
#include "AI/WaypointSystem.h"
#include "AI/AIWaypoint.h"
#include "Animation/AnimMontage.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "HUD/HUDWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "Player/GameNativeTags.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

namespace DialogueConversationPrivate
{
	AMyPlayerController* GetPlayerController(const UObject* Context)
	{
		return UGlobalFunctionLibrary::GetMyPlayerController(Context, 0);
	}

	AMyHUD* GetHUDActor(const UObject* Context)
	{
		// Player index 0. The result is null without a controller, and also when its HUD is of
		// another class, so callers test it.
		const APlayerController* Controller = UGameplayStatics::GetPlayerController(Context, 0);
		return Controller ? Cast<AMyHUD>(Controller->GetHUD()) : nullptr;
	}

	void ResetLastChoice(const UObject* Context)
	{
		if (UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(Context))
		{
			Progression->ResetLastDialogueChoice();
		}
	}
}

// ---- Starting ----

void UDialogueInteractiveComponent::OnInteractFPPEvent(AFPPCharacter* Character)
{
	using namespace DialogueConversationPrivate;
	// One start can take several calls. The first sets bStartPending and holds the move input;
	// while IsPlayerReady refuses, each further call comes back through here, skips the first-call
	// work and tests again. Only when the player is ready does the conversation really begin.
	if (!Character)
	{
		return;
	}
	if (bStartPending && (!IsActive() || IsBeingDestroyed() || !CanInteract()))
	{
		// Retried for ever otherwise, with the player's move input held.
		DropPendingStart();
		return;
	}
	if (ActiveTopicDialogue && !bStartPending)
	{
		// A flow begun by StartFlow is still recorded, so it makes way for the interaction. The
		// participants' animations are not stopped here: the flag leaves that to
		// TriggerFadeInBlackScreenEvent.
		if (UDialoguePlayerComponent* Player = GetDialoguePlayer())
		{
			Player->Stop();
		}
		EndConversation(true);
		bStopParticipantsOnFadeIn = true;
	}
	if (!InteractionTopicDialogue || DialoguePhase != EInteractiveDialoguePhase::INACTIVE)
	{
		return;
	}
	// Done on the first call only, so that retries neither hide the radio message again nor
	// restart the flow.
	if (!bStartPending)
	{
		if (UDialoguePlayerComponent* Own = Character->FindComponentByClass<UDialoguePlayerComponent>())
		{
			Own->TryHideRadioMessage();
		}
		AInteractiveDialogueTopicData* Topic = Cast<AInteractiveDialogueTopicData>(UGlobalFunctionLibrary::GetDialogue(InteractionTopicDialogue, this));
		// A flow that has run to its end is refused when it is single use; otherwise it is wound
		// back to its start and can be played again.
		if (Topic && Topic->IsUsingNewFlowSystem() && !Topic->HasAnyMoreFlowLeft())
		{
			if (Topic->IsSingleUseDialogue())
			{
				return;
			}
			Topic->InitFlow();
		}
	}

	InteractingCharacter = Character;
	bConversationRunning = true;
	bStartPending = true;
	AMyPlayerController* Controller = GetPlayerController(this);
	UFPPMovementComponent* Movement = Character->GetFPPMovementComponent();
	// The engine counts the requests to ignore move input. Testing first keeps the retries of a
	// pending start from stacking one more each time.
	if (Controller && !Controller->IsMoveInputIgnored())
	{
		Controller->SetIgnoreMoveInput(true);
		if (Movement && Movement->IsCrouching())
		{
			Movement->SetWantsToCrouch(true);
		}
	}
	if (UFPPThrowerComponent* Thrower = Character->FPPThrowerComponent; Thrower && Thrower->GetThrowingState() != EThrowingState::IDLE)
	{
		Thrower->TryReleaseHeldObject();
	}
	// Leaves bStartPending set and the input held, so the next call resumes the same start.
	if (!IsPlayerReady(Character))
	{
		return;
	}

	CameraTargetCharacter = OwnerCharacter;
	bStartPending = false;
	// Set ahead of the checks below; DropPendingStart recognises an abandoned start by this play
	// type together with the INACTIVE phase, and clears both fields again.
	DialoguePlayType = EDialoguePlayType::Interaction;
	CurrentDialogue = InteractionTopicDialogue;

	// Checked before the player is touched: without it nothing starts and the input comes back.
	UDialogueLookAtComponent* LookAt = GetOwnerLookAt();
	AInteractiveDialogueData* Data = UGlobalFunctionLibrary::GetDialogue(InteractionTopicDialogue, this);
	if (!LookAt || !Data)
	{
		DropPendingStart();
		return;
	}
	if (ChooseCameraStyle(Data) == EDialogueCameraStyle::FPP)
	{
		LookAt->SetStoredLookAt(LookAt->GetStoredLookAtLocation(), false);
		const APawn* OwnerPawn = Cast<APawn>(GetOwner());
		ABaseAIController* AI = OwnerPawn ? Cast<ABaseAIController>(OwnerPawn->GetController()) : nullptr;
		UWaypointSystem* Waypoints = AI ? AI->GetWaypointSystem() : nullptr;
		const AAIWaypoint* Waypoint = Waypoints ? Waypoints->GetCurrentAIWaypoint() : nullptr;
		// The NPC is under way to a waypoint that prescribes a rotation. Its present look-at
		// location is stored before the AI's look-at is reset, so that what is kept is the
		// location from before the reset.
		if (Waypoints && Waypoints->State != EWaypointSystemState::STOPPED && Waypoints->State != EWaypointSystemState::ABORTING && Waypoint
			&& Waypoint->bRotateToWaypointRotation)
		{
			LookAt->SetStoredLookAt(LookAt->GetLookAtLocation(), true);
			AI->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
		}
	}
	// EndConversation may have left this request behind from the previous conversation, and it
	// must not act on the new one.
	LookAt->bStopRequested = false;

	PrepareDialogueView();
	BeginConversation();

	Character->ReleaseAimingDetectiveAndTargeting();
	if (Character->PlayerNightVisionMode)
	{
		Character->PlayerNightVisionMode->SetNightVisionModeEnabled(false);
	}
	if (Character->PawnInteractionComponent)
	{
		// The flag records that this component added a block. Both release paths, for staged and
		// for first-person conversations, test and clear it, so the block is removed once and no
		// other owner's block is touched.
		Character->PawnInteractionComponent->AddInteractionBlock();
		bPlayerBlockAdded = true;
	}
	if (InInteractionAnimation && OwnerCharacter.IsValid())
	{
		if (IdleLoopAnimation)
		{
			OwnerCharacter->StopAnimMontage(IdleLoopAnimation);
		}
		const float Length = OwnerCharacter->PlayAnimMontage(InInteractionAnimation, 1.f);
		// Must follow BeginConversation, which sets BlendTimeLeft to the blend time. The longer of
		// the two wins: a blend of 1 second with an animation of 2.5 gives 2.5.
		BlendTimeLeft = FMath::Max(BlendTimeLeft, Length);
	}
	if (UWorld* World = GetWorld())
	{
		// The out animation of an earlier conversation may still have its timer running, which
		// would start the idle loop in the middle of this one.
		World->GetTimerManager().ClearTimer(OutAnimationTimer);
	}
}

// Not a pure query although it is const: where it can, it removes the obstacle itself, by ending
// the aim or standing the player up, and still answers false. The change needs time to finish, so
// a later call finds the player ready. The tests run in order and the first that fails ends the
// call.
bool UDialogueInteractiveComponent::IsPlayerReady(AFPPCharacter* Player) const
{
	// Busy elsewhere. Held only by this NPC's own conversation that is handing the view back is not
	// busy: the next start ends that hand-back.
	if (const UPawnInteractionComponent* Pawn = Player->PawnInteractionComponent.Get(); Pawn && Pawn->bIsInteracting)
	{
		const FInteractionRecord* Own = FindInteractionRecord(Player);
		// All three must hold for the exception: a record for this player, that record blending
		// out, and this component as the one the player interacts with.
		if (!Own || Own->State != EInteractionRecordState::BlendingOut || Pawn->InteractionWith.Get() != this)
		{
			return false;
		}
	}
	UFPPMovementComponent* Movement = Player->GetFPPMovementComponent();
	if (Movement)
	{
		const FVector& V = Movement->Velocity;
		// Waits for a full stop on each axis, the vertical one included; 0.01 absorbs the remains
		// of braking.
		if (FMath::Abs(V.X) > 0.01 || FMath::Abs(V.Y) > 0.01 || FMath::Abs(V.Z) > 0.01)
		{
			return false;
		}
		if (Movement->IsFalling())
		{
			return false;
		}
	}
	if (UAimingComponent* Aiming = Player->AimingComponent)
	{
		if (Aiming->IsAiming())
		{
			if (UFPPWeaponComponent* Weapons = Player->WeaponComponent)
			{
				Weapons->StopShooting(true);
				Weapons->StopAimingAndClearRequest();
			}
			Aiming->InterruptAiming(false);
			return false;
		}
		// No longer aiming, but the view has not finished blending back.
		if (!Aiming->bAimBlendFinished)
		{
			Aiming->InterruptAiming(true);
			return false;
		}
	}
	if (const UFPPWeaponComponent* Weapons = Player->WeaponComponent)
	{
		const EWeaponEquipState State = Weapons->GetWeaponEquipState();
		// A weapon change or weapon action under way is left to finish; nothing is interrupted
		// here.
		if (State == EWeaponEquipState::Equipping || State == EWeaponEquipState::Unequipping || State == EWeaponEquipState::Action)
		{
			return false;
		}
	}
	if (Movement && Movement->CrouchProgress < 1.f && Movement->MovementMode != MOVE_None)
	{
		// Starts as true, so a missing capsule or world counts as room to stand.
		bool bRoomToStand = true;
		const ACharacter* Default = Player->GetClass()->GetDefaultObject<ACharacter>();
		const UCapsuleComponent* Capsule = Player->GetCapsuleComponent();
		const UCapsuleComponent* Standing = Default ? Default->GetCapsuleComponent() : nullptr;
		UWorld* World = Player->GetWorld();
		if (Capsule && Standing && World)
		{
			const FVector Scale = Player->GetActorScale3D();
			// The standing size comes from the class default object, since crouching shrinks the
			// capsule of the live player. The actor's scale is applied by hand because the
			// default's values are unscaled.
			const float Radius = Standing->GetUnscaledCapsuleRadius() * FMath::Min(Scale.X, Scale.Y);
			const float HalfHeight = Standing->GetUnscaledCapsuleHalfHeight() * Scale.Z;
			// Lifts the centre by the difference in half height so that the feet stay where they
			// are: crouched at 44 and standing at 88, the test capsule sits 44 higher.
			const FVector At = Player->GetActorLocation() + FVector(0.0, 0.0, HalfHeight - Capsule->GetScaledCapsuleHalfHeight());
			FCollisionQueryParams Params(TEXT("DialogueStandUp"), false, Player);
			bRoomToStand = !World->OverlapBlockingTestByChannel(At, FQuat::Identity, Capsule->GetCollisionObjectType(),
				FCollisionShape::MakeCapsule(Radius, HalfHeight), Params);
		}
		// A player who wants to crouch and has no room above falls through to true, and the
		// conversation starts crouched. Waiting for him to stand would hold the start back for as
		// long as he stays there.
		if (!Movement->bWantsToCrouch || bRoomToStand)
		{
			Player->UnCrouch();
			return false;
		}
	}
	return true;
}

// Takes back what a pending start has done, both when it is abandoned while waiting and when the
// final check finds no look-at component or no data.
void UDialogueInteractiveComponent::DropPendingStart()
{
	bStartPending = false;
	bConversationRunning = false;
	// The phase test protects a conversation that is already running: its play type and current
	// dialogue stay.
	if (DialoguePlayType == EDialoguePlayType::Interaction && DialoguePhase == EInteractiveDialoguePhase::INACTIVE)
	{
		DialoguePlayType = EDialoguePlayType::NotSet;
		CurrentDialogue = nullptr;
	}
	if (AMyPlayerController* Controller = DialogueConversationPrivate::GetPlayerController(this))
	{
		// Clears the whole count of ignore requests, not just the one this component added.
		Controller->ResetIgnoreMoveInput();
	}
}

// The scene settings saved for the starting sequence win over the default of the dialogue data.
// OnInteractFPPEvent asks before the view is prepared, BeginConversation again to set CameraStyle,
// so the answer must depend on the data alone.
EDialogueCameraStyle UDialogueInteractiveComponent::ChooseCameraStyle(const AInteractiveDialogueData* Data) const
{
	if (!Data)
	{
		return EDialogueCameraStyle::None;
	}
	if (const FDialogueSceneSave* Saved = Data->SequenceSavedSceneSettings.Find(Data->StartingSequence))
	{
		return Saved->DialogueCameraStyle;
	}
	return Data->DefaultDialogueCameraStyle;
}

// ---- Beginning ----

void UDialogueInteractiveComponent::BeginConversation()
{
	using namespace DialogueConversationPrivate;
	if (bUnequipWeaponOnDialogueStart)
	{
		if (AFriendlyAICharacter* Friendly = Cast<AFriendlyAICharacter>(GetOwner()))
		{
			Friendly->SetWeaponHolstered(true);
		}
	}
	// The owner gets 1 and the additional speakers 2; OnDialogueSceneEndedDelegate sets them back
	// to 0.
	SetDialogueAttitude(1);
	for (const FDialogueAdditionalSpeaker& Speaker : AdditionalDialogueSpeakers)
	{
		AActor* Actor = Speaker.ActorReference.Get();
		if (UDialogueInteractiveComponent* Other = Actor ? Actor->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr)
		{
			Other->SetDialogueAttitude(2);
		}
	}

	AInteractiveDialogueData* Data = UGlobalFunctionLibrary::GetDialogue(GetCurrentInteractiveData(), this);
	AFPPCharacter* Player = InteractingCharacter.Get();
	UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this);
	if (Data && GameState.IsValid() && Player)
	{
		CameraStyle = ChooseCameraStyle(Data);
		// The scene class is sought in three places, each used only when the one before is empty:
		// the data, the settings saved for the starting sequence, and the dialogue player's
		// default.
		TSubclassOf<ADialogueScene> SceneClass = Data->DialogueScene;
		if (!SceneClass)
		{
			if (const FDialogueSceneSave* Saved = Data->SequenceSavedSceneSettings.Find(Data->StartingSequence))
			{
				SceneClass = Saved->DialogueScene;
			}
		}
		UDialoguePlayerComponent* DialoguePlayer = GetDialoguePlayer();
		if (!SceneClass && DialoguePlayer)
		{
			SceneClass = DialoguePlayer->DefaultDialogueScene1NPCClass;
		}

		StartInteraction(Player, false, false, false, false, CameraStyle == EDialogueCameraStyle::FPP, nullptr, InteractiveCamera,
			InteractionBlendTime / FMath::Max(CameraLocationInterpSpeed, BlendTimeRotationMultiplier), InteractionBlendFunction, InteractionBlendExponent, false);
		if (Player->WeaponComponent)
		{
			Player->WeaponComponent->InstantReequipWeapon();
		}
		BlendTimeLeft = InteractionBlendTime;
		DialoguePhase = EInteractiveDialoguePhase::BLEND_IN;
		if (Player->AbilitySystemComponent)
		{
			// Loose tags are counted, so this one addition needs its one removal, in
			// OnDialogueSceneEndedDelegate.
			Player->AbilitySystemComponent->AddLooseGameplayTag(TAG_PlayerState_Dialogue);
		}

		FTransform SceneTransform = FTransform::Identity;
		if (const ACharacter* Owner = OwnerCharacter.Get())
		{
			const UCapsuleComponent* Capsule = Owner->GetCapsuleComponent();
			FVector Location = Owner->GetActorLocation();
			if (Capsule)
			{
				// An actor's location is the centre of its capsule, while the scene is placed at
				// the feet: a centre at height 100 with a half height of 88 gives 12.
				Location.Z -= Capsule->GetScaledCapsuleHalfHeight();
			}
			FRotator Rotation = Owner->GetActorRotation();
			if (const USkeletalMeshComponent* Mesh = Owner->GetMesh())
			{
				// The mesh usually sits turned within its actor, so the scene takes the direction
				// of the mesh. The sum can leave the normal range, hence GetNormalized below: -170
				// plus -90 is -260, which becomes 100.
				Rotation += Mesh->GetRelativeRotation();
			}
			if (RotationOnInteraction == EDialogueInteractionRotation::VE_WholeBody)
			{
				if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt())
				{
					Rotation.Yaw += LookAt->GetCurrentAimOffset().Yaw;
				}
			}
			SceneTransform = FTransform(Rotation.GetNormalized(), Location);
		}
		else if (AActor* Owner = GetOwner())
		{
			SceneTransform = FTransform(Owner->GetActorRotation().GetNormalized(), Owner->GetActorLocation());
		}

		// Needed for topics without a flow, as ContinueFlowOrShowTopics returns for them before it
		// sets the current dialogue.
		CurrentDialogue = GetCurrentInteractiveData();
		bPlayTopicIntro = true;
		ContinueFlowOrShowTopics();

		UWorld* World = GetWorld();
		if (CameraStyle != EDialogueCameraStyle::FPP && SceneClass && World)
		{
			FActorSpawnParameters Params;
			// The scene stands where the NPC stands, so a spawn that yields to collision could
			// fail or be moved aside.
			Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			ADialogueScene* Scene = World->SpawnActor<ADialogueScene>(SceneClass, SceneTransform, Params);
			SpawnedScene = Scene;
			if (Scene)
			{
				Scene->InitFromInteraction(this);
				// With a staged scene the dialogue begins only when the scene reports ready,
				// through InitDialogueData. The branch for conversations without one does the same
				// steps at once.
				Scene->OnSceneReady.AddUObject(this, &UDialogueInteractiveComponent::InitDialogueData);
				OnDialogueStarted.AddUniqueDynamic(Scene, &ADialogueScene::StartDialogue);
				OnDialogueEndedEvent.AddUniqueDynamic(Scene, &ADialogueScene::EndDialogue);
				Scene->OnSceneStarted.AddUObject(this, &UDialogueInteractiveComponent::TriggerFadeInBlackScreenEvent);
				Scene->OnSceneEnding.AddUObject(this, &UDialogueInteractiveComponent::TriggerFadeOutBlackScreenEvent);
				// The bound false is bKeepSpeakers: a scene that runs to its end also drops the
				// additional speakers.
				Scene->OnSceneFinished.AddUObject(this, &UDialogueInteractiveComponent::OnDialogueSceneEndedDelegate, false);
			}
		}
		else if (AInteractiveDialogueData* Current = CurrentDialogue ? UGlobalFunctionLibrary::GetDialogue(CurrentDialogue, this) : nullptr)
		{
			Current->OnBeginDialogue(this);
			if (DialoguePlayer)
			{
				DialoguePlayer->ResumePlayback();
			}
		}
		else
		{
			if (DialoguePlayer)
			{
				DialoguePlayer->Stop();
			}
			// There is no dialogue to begin, so the interaction started above is ended again.
			EndConversation(false);
		}
	}
	if (HUD)
	{
		HUD->ShowHUD(true, false, true);
		HUD->ShowDialogueWindow(true);
	}
	if (AMyHUD* HUDActor = GetHUDActor(this))
	{
		HUDActor->OnHUDDialogueStarted.Broadcast();
	}
}

void UDialogueInteractiveComponent::InitDialogueData(ADialogueScene* DialogueScene)
{
	UDialoguePlayerComponent* Player = GetDialoguePlayer();
	if (AInteractiveDialogueData* Data = CurrentDialogue ? UGlobalFunctionLibrary::GetDialogue(CurrentDialogue, this) : nullptr)
	{
		Data->OnBeginDialogue(this);
		if (DialogueScene)
		{
			// Unbound after the first success, so a scene that reports ready again does not begin
			// the dialogue a second time.
			DialogueScene->OnSceneReady.RemoveAll(this);
		}
		if (Player)
		{
			Player->ResumePlayback();
		}
		return;
	}
	if (Player)
	{
		Player->Stop();
	}
	EndConversation(false);
}

// ---- Ending ----

void UDialogueInteractiveComponent::EndConversation(bool bIsFromInterrupt)
{
	using namespace DialogueConversationPrivate;
	// Nothing of an ended conversation may answer a late notification or offer its stale lists.
	UnbindFromDialoguePlayer(GetDialoguePlayer());
	bShowOptionsAfterSequence = false;
	ChosenOptionIndex = -1;
	TopicOptions.Reset();
	UWorld* World = GetWorld();
	// Read before the play type is cleared below. Polling stops and the one-shot timer starts it
	// again after the pause; with a pause of zero the polling simply goes on.
	if (DialoguePlayType == EDialoguePlayType::Distance && TimeBetweenDistancePlayedDialogues != 0.f && World)
	{
		World->GetTimerManager().SetTimer(DistanceCooldownTimer, this, &UDialogueInteractiveComponent::StartDistanceChecks, TimeBetweenDistancePlayedDialogues, false);
		StopDistanceChecks();
	}
	DialoguePlayType = EDialoguePlayType::NotSet;
	if (bUnequipWeaponOnDialogueStart)
	{
		if (AFriendlyAICharacter* Friendly = Cast<AFriendlyAICharacter>(GetOwner()))
		{
			Friendly->SetWeaponHolstered(false);
		}
	}
	AMyPlayerController* Controller = GetPlayerController(this);
	if (Controller && bLimitCamera)
	{
		Controller->UnblockCamera();
		// Gives back the sensitivities that were saved before the limit; StartFlow is one place
		// that stores the pair.
		Controller->LookSensitivityX = SavedLookSensitivityX;
		Controller->LookSensitivityY = SavedLookSensitivityY;
	}
	bConversationRunning = false;
	bCameraLimitActive = false;
	if (!InteractingPlayerCharacter.IsValid())
	{
		InteractingPlayerCharacter = UGlobalFunctionLibrary::GetFPPCharacter(this);
	}
	else if (Controller)
	{
		Controller->ResetIgnoreMoveInput();
	}
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ShowDialogueWindow(false);
	}

	if (ACharacter* Owner = OwnerCharacter.Get())
	{
		// Compared by name: when the talking loop is also the idle loop it keeps playing, as the
		// NPC is to return to it anyway.
		if (LoopInteractionAnimation && IdleLoopAnimation && LoopInteractionAnimation->GetFName() != IdleLoopAnimation->GetFName())
		{
			Owner->StopAnimMontage(LoopInteractionAnimation);
		}
		if (OutInteractionAnimation)
		{
			Owner->StopAnimMontage(LoopInteractionAnimation);
			const float Length = Owner->PlayAnimMontage(OutInteractionAnimation, 1.f);
			// PlayAnimMontage returns 0 when nothing was played. The idle loop then starts at once
			// instead of waiting for a timer.
			if (World && Length > 0.f)
			{
				World->GetTimerManager().SetTimer(OutAnimationTimer, this, &UDialogueInteractiveComponent::PlayIdleLoopAfterOutAnimation, Length, false);
			}
			else
			{
				PlayIdleLoopAfterOutAnimation();
			}
		}
	}

	if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt())
	{
		if (!LookAt->bAllowActorRotation && LookAt->InteractionRotation != EDialogueInteractionRotation::VE_WholeBody)
		{
			LookAt->bRotateInPlaceRequested = false;
		}
		if (!LookAt->IsFollowingPlayer() && !LookAt->bDuringRotInPlaceAnimWithoutOffset)
		{
			LookAt->EndLookAtInDialogue(nullptr, FVector::ZeroVector);
		}
		if (LookAt->PlayerFollowingRotation != EDialogueInteractionRotation::VE_None && !LookAt->GetStoredLookAtLocation().IsZero())
		{
			// Picked up later by the look-at component; the next interaction start clears it.
			LookAt->bStopRequested = true;
		}
	}
	const APawn* OwnerPawn = Cast<APawn>(GetOwner());
	if (ABaseAIController* AI = OwnerPawn ? Cast<ABaseAIController>(OwnerPawn->GetController()) : nullptr)
	{
		AI->SetBlockSecondaryMoveToRequests(false, EBlockSecondaryMoveToReason::DuringDialogue);
	}
	for (const FDialogueAdditionalSpeaker& Speaker : AdditionalDialogueSpeakers)
	{
		AActor* Actor = Speaker.ActorReference.Get();
		if (UDialogueLookAtComponent* Other = Actor ? Actor->FindComponentByClass<UDialogueLookAtComponent>() : nullptr)
		{
			Other->EndLookAtInDialogue(nullptr, FVector::ZeroVector);
		}
	}

	// A staged scene listens here with its EndDialogue, so the broadcast is what tells it to
	// close. Its own callbacks then finish the work for the TPP style.
	OnDialogueEndedEvent.Broadcast();

	switch (CameraStyle)
	{
	case EDialogueCameraStyle::None:
		// With no camera style there is no blend or scene to wait for, so the cleanup runs
		// immediately. The interrupt flag becomes bKeepSpeakers: an interrupted conversation keeps
		// its additional speakers.
		bIsInteracting = false;
		OnDialogueSceneEndedDelegate(bIsFromInterrupt);
		// ActiveTopicDialogue is set by StartFlow, so it tells a flow from a conversation begun by
		// interaction.
		if (ActiveTopicDialogue)
		{
			OnDialogueFlowEnded.Broadcast();
		}
		else
		{
			OnInteractionFinishedEvent.Broadcast();
		}
		break;
	case EDialogueCameraStyle::FPP:
		DialoguePhase = EInteractiveDialoguePhase::BLEND_OUT;
		// The rest waits for the blend out, after which the player is released without any scene.
		BlendTimeLeft = BlendTimeOut;
		RestoreLookAtControl();
		break;
	case EDialogueCameraStyle::TPP:
		DialoguePhase = EInteractiveDialoguePhase::BLEND_OUT;
		OnInteractionFinishedEvent.Broadcast();
		break;
	}

	if (const AInteractiveDialogueTopicData* Current = GetCurrentInteractiveDataActor(); Current && Current->IsUsingNewFlowSystem() && Current->IsSingleUseDialogue())
	{
		if (!ActiveTopicDialogue)
		{
			// A single-use flow begun by interaction takes its topic with it, and
			// OnInteractFPPEvent then finds nothing to start. If another flow was active, only
			// that one is forgotten and the topic for interaction remains.
			InteractionTopicDialogue = nullptr;
		}
		ActiveTopicDialogue = nullptr;
		bCanInteractDuringFlow = false;
		ForgetTopicData();
	}
	// Cleared last, since the code above still asks for the current data. StartFlow and
	// DistanceEnter read null as no conversation in progress.
	CurrentDialogue = nullptr;
	ResetLastChoice(this);
}

void UDialogueInteractiveComponent::ForceEndDialogue(bool bIsFromInterrupt)
{
	if (UDialoguePlayerComponent* Player = GetDialoguePlayer())
	{
		Player->Stop();
	}
	EndConversation(bIsFromInterrupt);
}

// ---- The staged scene's callbacks ----

void UDialogueInteractiveComponent::TriggerFadeInBlackScreenEvent()
{
	OnFadeInBlackScreenFullyBlended.Broadcast();
	// Paired with RestoreLookAtControl in TriggerFadeOutBlackScreenEvent.
	SaveAndTakeLookAtControl();
	// Set when an interaction cut off a running flow.
	if (bStopParticipantsOnFadeIn)
	{
		if (UDialoguePlayerComponent* Player = GetDialoguePlayer())
		{
			Player->StopParticipantsAnimations();
		}
		bStopParticipantsOnFadeIn = false;
	}
}

void UDialogueInteractiveComponent::TriggerFadeOutBlackScreenEvent()
{
	OnFadeOutBlackScreenFullyBlended.Broadcast();
	RestoreLookAtControl();
	if (AMyHUD* HUDActor = DialogueConversationPrivate::GetHUDActor(this))
	{
		HUDActor->OnHUDDialogueEnded.Broadcast();
	}
	AFPPCharacter* Player = InteractingPlayerCharacter.Get();
	if (Player && Player->PawnInteractionComponent && bPlayerBlockAdded)
	{
		Player->PawnInteractionComponent->RemoveInteractionBlock();
		bPlayerBlockAdded = false;
	}
	// The camera is looked up only when there is an end attachment to use it with.
	USceneComponent* PlayerCamera = (EndInteractionAttachmentInObject && Player) ? Player->FindComponentByClass<UCameraComponent>() : nullptr;
	// Without the blend back the player is put straight at the scene's end attachment.
	EndInteraction(Player, EndInteractionAttachmentInObject, PlayerCamera, BlendTimeOut, InteractionBlendFunction, InteractionBlendExponent,
		!bBlendBackAfterDialogueEnds);
}

void UDialogueInteractiveComponent::ReleasePlayerAfterFirstPersonConversation()
{
	// A first-person conversation has no scene to hand the player back: its blend out does.
	AFPPCharacter* Player = InteractingPlayerCharacter.IsValid() ? InteractingPlayerCharacter.Get() : InteractingCharacter.Get();
	if (Player && Player->PawnInteractionComponent && bPlayerBlockAdded)
	{
		Player->PawnInteractionComponent->RemoveInteractionBlock();
		bPlayerBlockAdded = false;
	}
	USceneComponent* PlayerCamera = (EndInteractionAttachmentInObject && Player) ? Player->FindComponentByClass<UCameraComponent>() : nullptr;
	// Skipping the blend back is expressed as a blend time of zero here, whereas the staged ending
	// passes a flag.
	EndInteraction(Player, EndInteractionAttachmentInObject, PlayerCamera, bBlendBackAfterDialogueEnds ? BlendTimeOut : 0.f, InteractionBlendFunction,
		InteractionBlendExponent, false);
	if (USceneComponent* Camera = InteractiveCamera.Get(); Camera && InteractiveCameraParent.IsValid())
	{
		// Attaching keeps the world transform, so the saved relative one has to be set afterwards
		// to bring the camera back to its place. Resetting the parent makes a second call leave
		// the camera alone.
		Camera->AttachToComponent(InteractiveCameraParent.Get(), FAttachmentTransformRules::KeepWorldTransform);
		Camera->SetRelativeTransform(InteractiveCameraRelative);
		InteractiveCameraParent.Reset();
	}
}

// The last step of each ending, called by EndConversation when there is no camera style and by the
// staged scene when it has finished.
void UDialogueInteractiveComponent::OnDialogueSceneEndedDelegate(bool bKeepSpeakers)
{
	DialoguePhase = EInteractiveDialoguePhase::INACTIVE;
	// Depends on CameraStyle, which is why the style is reset only at the end of this method.
	if (bShowHudAfterFPPDialogue && CameraStyle == EDialogueCameraStyle::FPP)
	{
		if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
		{
			HUD->ShowHUD(true, true, true);
		}
	}
	if (AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this); Player && Player->AbilitySystemComponent
		&& Player->AbilitySystemComponent->HasMatchingGameplayTag(TAG_PlayerState_Dialogue))
	{
		Player->AbilitySystemComponent->RemoveLooseGameplayTag(TAG_PlayerState_Dialogue);
	}
	SpawnedScene.Reset();
	SetDialogueAttitude(0);
	for (const FDialogueAdditionalSpeaker& Speaker : AdditionalDialogueSpeakers)
	{
		AActor* Actor = Speaker.ActorReference.Get();
		if (UDialogueInteractiveComponent* Other = Actor ? Actor->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr)
		{
			Other->SetDialogueAttitude(0);
		}
	}
	if (!bKeepSpeakers)
	{
		AdditionalDialogueSpeakers.Empty();
	}
	CameraStyle = EDialogueCameraStyle::None;
}
