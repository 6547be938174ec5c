#pragma once

// UDialogueInteractiveComponent: makes a character someone the player can talk to and runs the
// whole conversation with it: whether it may start, the wait until the player is ready, the view
// blended onto the NPC or a staged scene, the sequences on a dialogue player, the topics and
// options on the HUD, the flow walk, and everything given back at the end. In distance mode the
// NPC plays short dialogues by itself while the player is near.
//
// Set-up, handlers and the choice of dialogue player are in DialogueInteractiveComponent.cpp;
// start and end in DialogueConversation.cpp; sequences, tick and camera in
// DialogueConversationView.cpp; topics, options, flows, distance and blueprint plays in
// DialogueConversationFlow.cpp.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Dialogue/DialogueDistanceExitMode.h"
#include "Dialogue/DialogueDistanceStartMode.h"
#include "Dialogue/DialogueInteractionRotation.h"
#include "Dialogue/DialogueInteractionType.h"
#include "Dialogue/DialoguePlayType.h"
#include "Dialogue/DialogueSceneSave.h"
#include "Dialogue/DialogueTimeline.h"
#include "Dialogue/InteractiveDialoguePhase.h"
#include "Engine/LatentActionManager.h"
#include "Engine/TimerHandle.h"
#include "HUD/HUDWidget.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/TransformBlend.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueInteractiveComponent.generated.h"

class ACharacter;
class ADialogueScene;
class AFPPCharacter;
class AGameStateBase;
class AInteractiveDialogueData;
class AInteractiveDialogueTopicData;
class UAnimMontage;
class UCurveFloat;
class UDialogueLookAtComponent;
class UDialoguePlayerComponent;
class UHealthComponent;
class UInteractiveFlowBase;
class USceneComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDialogueTopicChanged, TSubclassOf<AInteractiveDialogueTopicData>, NewTopic);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInteractionFinishedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueFlowEnded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueEndedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueInterruptedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnDialogueOptionChosenEvent, AInteractiveDialogueData*, Dialgoue, int32, ChosenOption);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnFadeBlackScreenFullyBlended);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueStarted);

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialogueInteractiveComponent : public UInteractiveComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Configuration ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	EDialogueInteractionType DefaultDialogueInteractionType = EDialogueInteractionType::Press;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Distance")
	float DistanceToStartDialogue = 500.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Distance")
	float DistanceToEndDialogue = 600.0f;

	// Seconds the distance checks pause after a distance dialogue ended.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Distance")
	float TimeBetweenDistancePlayedDialogues = 1.0f;

	// Subtitle priority (truncated) of what plays outside press mode.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Distance")
	float DistancePlayedTextPriority = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Distance")
	EDialogueDistanceStartMode DialogueDistanceStartMode = EDialogueDistanceStartMode::StartRandom;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Distance")
	EDialogueDistanceExitMode DialogueDistanceExitMode = EDialogueDistanceExitMode::StopAndDoNothing;

	// What started the running sequence; decides the dialogue player.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue")
	EDialoguePlayType DialoguePlayType = EDialoguePlayType::NotSet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Distance")
	TArray<TSubclassOf<AInteractiveDialogueTopicData>> DialoguesToStartWhenClose;

	// Subtitle colour of this speaker (sRGB).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FColor SpeakerColorOverride = FColor(0, 0, 128, 255);

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueTopicChanged OnDialogueTopicChanged;

	// The camera the player's view blends to (InitDialogueComponent sets it).
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue|Camera")
	TObjectPtr<USceneComponent> InteractiveCamera;

	// Where the player's view returns to at the end.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue|Camera")
	TObjectPtr<USceneComponent> EndInteractionAttachmentInObject;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bUnequipWeaponOnDialogueStart = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bShowHudAfterFPPDialogue = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	EDialogueInteractionRotation RotationOnInteraction = EDialogueInteractionRotation::VE_None;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	EDialogueInteractionRotation PlayerFollowingRotation = EDialogueInteractionRotation::VE_OnlySpine;

	// The owner's look follows the player whatever its own following setting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	bool bForceLookingAtPlayer = false;

	// Socket of the owner's main mesh the camera frames.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	FName HeadCenterSocket;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	bool bDynamicRootPointSocket = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	float HeadFollowingRadius = 220.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	TObjectPtr<UAnimMontage> InInteractionAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	TObjectPtr<UAnimMontage> OutInteractionAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	TObjectPtr<UAnimMontage> LoopInteractionAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	TObjectPtr<UAnimMontage> IdleLoopAnimation;

	// Seconds of the first-person blend out.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	float BlendTimeOut = 0.75f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	bool bBlendToDefaultCameraPosition = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	bool bCameraZoom = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	float CameraZoomDistance = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	bool bBlendBackAfterDialogueEnds = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	bool bLimitCamera = true;

	// Degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	float LimitCameraAngle = 12.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	float LimitCameraSensitivityX = 0.33f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	float LimitCameraSensitivityY = 0.33f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	bool bBlendCameraToCenterWhenDialogueOptions = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	float BlendCameraToCenterTime = 0.75f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	TObjectPtr<UCurveFloat> BlendCameraToCenterCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	bool bUseHeadAnimCompensation = false;

	// Interpolation speed of the camera rotation; also divides the blend time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Camera")
	float BlendTimeRotationMultiplier = 1.0f;

	// Read by the approval notification.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bShowApprovalHUDOnce = false;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnInteractionFinishedEvent OnInteractionFinishedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueFlowEnded OnDialogueFlowEnded;

	// The conversation with this component's owner ended.
	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueEndedEvent OnDialogueEndedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueInterruptedEvent OnDialogueInterruptedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueOptionChosenEvent OnDialogueOptionChosen;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnFadeBlackScreenFullyBlended OnFadeInBlackScreenFullyBlended;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnFadeBlackScreenFullyBlended OnFadeOutBlackScreenFullyBlended;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	bool bOverrideDialogueLookAtYawValues = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	float DialogueLookAtMaxYaw = 90.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|LookAt")
	float DialogueLookAtMinYaw = -90.0f;

	// The NPC's entry dialogue.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Dialogue")
	TSubclassOf<AInteractiveDialogueTopicData> InteractionTopicDialogue;

	// This NPC's own dialogue player, made on first need.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<UDialoguePlayerComponent> DialoguePlayerComponent;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<UInteractiveFlowBase> LastPlayedFlowElement;

	// Who else speaks in this component's conversations.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueAdditionalSpeaker> AdditionalDialogueSpeakers;

	// Debug drawing of the interaction distances and of the dialogue state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bDebugDistances = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bDebugDialogueState = false;

	// ---- Blueprint operations ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void InitDialogueComponent(USceneComponent* _InteractiveCamera, float _BlendTime, USceneComponent* _EndInteractionAttachmentInObject,
		EViewTargetBlendFunction _BlendFunc, float _BlendExp);

	// One sequence on this NPC's own dialogue player.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayDialogueSequence(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, UPARAM(ref) TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		bool bCanSkip);

	// One sequence on the game mode's dialogue player; the node continues when it ends.
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (Latent, LatentInfo = "LatentInfo"))
	void PlayDialogueSequenceDelay(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, UPARAM(ref) TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		FLatentActionInfo LatentInfo, bool bCanSkip);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayDialogueFlow(TSubclassOf<AInteractiveDialogueTopicData> DialogueToPlay, bool bCanInteractDuringSpeak);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetAdditionalDialogueSpeakers(UPARAM(ref) TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetDialogueInteractionType(EDialogueInteractionType NewDialogueInteractionType, bool bIgnoreCheckIfSameAlready);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetInteractionRotations(EDialogueInteractionRotation PlayerFollowing, EDialogueInteractionRotation PlayerInteraction, float FollowingRadius);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetInteractionTopicDialogue(TSubclassOf<AInteractiveDialogueTopicData> NewTopic);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetViewToDialogueSpeaker(int32 Id);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void ForceEndDialogue(bool bIsFromInterrupt);

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool IsTalking() const { return DialoguePhase == EInteractiveDialoguePhase::TALKING || DialoguePhase == EInteractiveDialoguePhase::CHOOSING; }

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool IsTalkingPhase() const { return DialoguePhase == EInteractiveDialoguePhase::TALKING; }

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool IsChoosingPhase() const { return DialoguePhase == EInteractiveDialoguePhase::CHOOSING; }

	// ---- Handlers ----

	// A request to start a conversation; run again every frame while the start waits.
	UFUNCTION()
	void OnInteractFPPEvent(AFPPCharacter* Character);

	// An option or topic was chosen (by the HUD or by the component itself).
	UFUNCTION()
	void OnOptionChosenEvent(int32 Option);

	UFUNCTION()
	void OnOwnerActivated(AActor* Actor);

	// ---- Used by other parts of the game ----

	// The topic dialogue a flow play made active, else the NPC's entry dialogue.
	TSubclassOf<AInteractiveDialogueTopicData> GetCurrentInteractiveData() const;
	// Its data actor (may be missing).
	AInteractiveDialogueTopicData* GetCurrentInteractiveDataActor() const;
	UDialoguePlayerComponent* GetDialoguePlayer();
	bool CanInteract() const override;
	void EndConversation(bool bIsFromInterrupt);
	void PlayConversationSequence(const FDialogueTimeline& Timeline);

	// Raised on the first frame of the blend in of a conversation that is not first-person (a
	// staged scene starts on it).
	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueStarted OnDialogueStarted;

	// ---- Engine ----

	void InitializeComponent() override;
	void BeginPlay() override;
	void UninitializeComponent() override;
	void Deactivate() override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- State, read by the game and its tests ----

	EInteractiveDialoguePhase GetDialoguePhase() const { return DialoguePhase; }
	EDialogueInteractionType GetCurrentInteractionType() const { return CurrentInteractionType; }
	EDialogueCameraStyle GetCameraStyle() const { return CameraStyle; }
	TSubclassOf<AInteractiveDialogueData> GetCurrentDialogue() const { return CurrentDialogue; }
	TSubclassOf<AInteractiveDialogueTopicData> GetActiveTopicDialogue() const { return ActiveTopicDialogue; }
	uint8 GetAttitudeState() const { return AttitudeState; }
	const TArray<FDialogueOption>& GetTopicOptions() const { return TopicOptions; }
	const FText& GetLeaveText() const { return LeaveText; }
	bool IsStartPending() const { return bStartPending; }
	bool IsConversationRunning() const { return bConversationRunning; }
	float GetBlendTimeLeft() const { return BlendTimeLeft; }
	ADialogueScene* GetSpawnedScene() const { return SpawnedScene.Get(); }
	int32 GetLastRandomDialogueIndex() const { return LastRandomDialogueIndex; }
	bool IsPlayerNear() const { return bPlayerNear; }
	bool IsPausedByDistance() const { return bPausedByDistance; }
	bool IsOwnerFainted() const { return bOwnerFainted; }
	EAIState GetOwnerAIState() const { return OwnerAIState; }
	const FTimerHandle& GetDistanceTimer() const { return DistanceTimer; }
	const FTimerHandle& GetOutAnimationTimer() const { return OutAnimationTimer; }
	const FTransform& GetCameraCentreTransform() const { return CameraCentreTransform; }

	// ---- Distance mode ----

	void StartDistanceChecks();
	void StopDistanceChecks();
	// One check of the player's distance.
	virtual void DistanceCheck();
	// The next dialogue of DialoguesToStartWhenClose by the start mode; none without entries.
	TSubclassOf<AInteractiveDialogueTopicData> PickDistanceDialogue();

protected:
	// ---- Start and end ----
	void BeginConversation();
	EDialogueCameraStyle ChooseCameraStyle(const AInteractiveDialogueData* Data) const;
	bool IsPlayerReady(AFPPCharacter* Player) const;
	UFUNCTION()
	void InitDialogueData(ADialogueScene* DialogueScene);
	UFUNCTION()
	void TriggerFadeInBlackScreenEvent();
	UFUNCTION()
	void TriggerFadeOutBlackScreenEvent();
	UFUNCTION()
	void OnDialogueSceneEndedDelegate(bool bKeepSpeakers);
	void DropPendingStart();
	void ReleasePlayerAfterFirstPersonConversation();

	// ---- Sequences, tick and camera ----
	void PrepareDialogueView();
	void UpdateDialogueCamera(float DeltaSeconds);
	void BindToDialoguePlayer(UDialoguePlayerComponent* Player);
	void UnbindFromDialoguePlayer(UDialoguePlayerComponent* Player);
	void StartCameraBlendToCentre();
	void FinishBlendIn();
	USceneComponent* GetOwnerCamera() const;

	// ---- Topics, options and flows ----
	void StartCurrentDialogue();
	void BuildTopicOptions();
	void ShowOptions();
	// A choice by position: the player's (through OnOptionChosenEvent) or the component's own.
	void ChooseOption(int32 Option, bool bFromPlayer);
	void ChooseTopic(int32 Position);
	void ChooseFlowOption(int32 Position, AInteractiveDialogueTopicData* TopicData);
	void StartFlow(TSubclassOf<AInteractiveDialogueTopicData> Topic);
	void AdvanceFlow();
	bool PlayFlowSequence(UInteractiveFlowBase* Element);
	bool OfferFlowOptions(AInteractiveDialogueTopicData* TopicData, UInteractiveFlowBase* Element);
	void ContinueFlowOrShowTopics();
	void AfterConversationSequence();
	void EnterBlendInFor(TSubclassOf<AInteractiveDialogueData> Dialogue, bool bSetChosen = true);
	bool IsTopicMode() const;
	bool IsFlowDialogue() const;
	void DistanceEnter();
	void DistanceExit();
	void CompleteSpeakers(TArray<FDialogueAdditionalSpeaker>& Speakers) const;
	bool PrepareBlueprintPlay(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, TArray<FDialogueAdditionalSpeaker>& Speakers,
		FDialogueTimeline& OutTimeline) const;
	bool IsPlayerBusy() const;

	// ---- Set-up and handlers ----
	void SetDialogueAttitude(uint8 NewState);
	void SaveAndTakeLookAtControl();
	void RestoreLookAtControl();
	UDialogueLookAtComponent* GetOwnerLookAt() const;
	UFUNCTION()
	void OnActivated(AActor* Actor);
	UFUNCTION()
	void OnDeactivated(AActor* Actor);
	void OnAIStateChanged(EAIState CurrentState, EAIState NewState);
	UFUNCTION()
	void OnDeath(APawn* Pawn);
	UFUNCTION()
	void OnFaintStateChanged();
	void OnOwnerHealthDestroyed();
	UFUNCTION()
	void OnSequenceFinished(AActor* Speaker);
	UFUNCTION()
	void OnSequenceInterrupted(AActor* Speaker);
	UFUNCTION()
	void OnEventFired(const FString& Event);
	UFUNCTION()
	void PlayIdleLoopAfterOutAnimation();

	// The look-at lets go of itself when it is destroyed.
	friend class UDialogueLookAtComponent;

	// ---- Runtime state ----
	EDialogueInteractionType CurrentInteractionType = EDialogueInteractionType::Press;
	EInteractiveDialoguePhase DialoguePhase = EInteractiveDialoguePhase::INACTIVE;
	TSubclassOf<AInteractiveDialogueData> CurrentDialogue;
	TSubclassOf<AInteractiveDialogueTopicData> ActiveTopicDialogue;
	TWeakObjectPtr<ACharacter> OwnerCharacter;
	// The owner's dialogue look-at (or none), as found on OwnerCharacter while the owner's
	// components stamp stays the one it was found at: a component added, removed or destroyed
	// makes the next question look again. Held strongly so that collection clears it.
	UPROPERTY(Transient)
	TObjectPtr<UDialogueLookAtComponent> HeldLookAt;
	uint64 HeldLookAtStamp = 0;
	TWeakObjectPtr<ACharacter> HeldLookAtOwner;
	// The last class that passed as a topic dialogue: a class's parents never change.
	mutable const UClass* KnownTopicClass = nullptr;
	TWeakObjectPtr<AFPPCharacter> InteractingCharacter;
	TWeakObjectPtr<ACharacter> CameraTargetCharacter;
	TWeakObjectPtr<AActor> CameraTargetActor;
	EAIState OwnerAIState = EAIState::IDLE;
	bool bOwnerFainted = false;
	uint8 AttitudeState = 0;
	EAIAttitude SavedAttitude = EAIAttitude::DEFAULT;
	EGameplaySystemControlScheme SavedLookAtControlScheme = EGameplaySystemControlScheme::NotDefined;
	int32 ChosenOptionIndex = -1;
	FOnDialogueOptionChosen OptionChosenDelegate;
	FText SavedInteractionMessage;
	TArray<FDialogueOption> TopicOptions;
	FText LeaveText;
	float BlendTimeLeft = 0.f;
	float SavedLookSensitivityX = 1.f;
	float SavedLookSensitivityY = 1.f;
	float InteractionBlendTime = 1.f;
	TEnumAsByte<EViewTargetBlendFunction> InteractionBlendFunction = VTBlend_Linear;
	float InteractionBlendExponent = 0.f;
	float CameraLocationInterpSpeed = 1.f;
	FVector CameraLocation = FVector::ZeroVector;
	FRotator CameraRotation = FRotator::ZeroRotator;
	FTransform CameraCentreTransform = FTransform::Identity;
	FVector CameraRelativeLocation = FVector::ZeroVector;
	FTransformBlend CameraBlend;
	EDialogueCameraStyle CameraStyle = EDialogueCameraStyle::None;
	bool bStartPending = false;
	bool bConversationRunning = false;
	bool bCameraLimitActive = false;
	bool bBlendingIn = false;
	bool bPlayTopicIntro = false;
	bool bShowOptionsAfterSequence = false;
	bool bCameraBlendPending = false;
	bool bCanInteractDuringFlow = false;
	bool bStopParticipantsOnFadeIn = false;
	// The interaction block this component put on the player, until it is taken off again.
	bool bPlayerBlockAdded = false;
	TWeakObjectPtr<ADialogueScene> SpawnedScene;
	FTimerHandle DistanceTimer;
	FTimerHandle DistanceCooldownTimer;
	FTimerHandle OutAnimationTimer;
	int32 DistanceChecksPerSecond = 5;
	int32 LastRandomDialogueIndex = 0;
	bool bPlayerNear = false;
	bool bPausedByDistance = false;
	TWeakObjectPtr<UHealthComponent> OwnerHealth;
	FDelegateHandle HealthRegistration;
	FDelegateHandle AIStateRegistration;
	TWeakObjectPtr<AGameStateBase> GameState;
	// Where InteractiveCamera hung before a first-person conversation detached it.
	TWeakObjectPtr<USceneComponent> InteractiveCameraParent;
	FTransform InteractiveCameraRelative = FTransform::Identity;
	// The choice already taken in the current option list (a second press does nothing).
	bool bChoiceTaken = false;
	// Set while the per-frame update runs with the style of the frame's start.
	EDialogueCameraStyle StyleAtFrameStart = EDialogueCameraStyle::None;
	// The data actor of the topic last judged, kept while the topic, the game state and its list of
	// data actors stay the same (the game state keeps them; without it nothing is kept).
	mutable TWeakObjectPtr<AInteractiveDialogueTopicData> CachedTopicData;
	mutable TWeakObjectPtr<AGameStateBase> CachedTopicGameState;
	mutable UClass* CachedTopicClass = nullptr;
	mutable int32 CachedTopicDataCount = -1;
	// The topic's data actor, through the cache above.
	AInteractiveDialogueTopicData* FindTopicData(TSubclassOf<AInteractiveDialogueTopicData> Topic) const;
	void ForgetTopicData() { CachedTopicClass = nullptr; }
	// Whether Topic is a topic dialogue class (what TSubclassOf's test gives), known classes first.
	bool IsTopicClass(const TSubclassOf<AInteractiveDialogueTopicData>& Topic) const;
	// GetCurrentInteractiveData() != nullptr.
	bool HasCurrentInteractiveData() const { return IsTopicClass(ActiveTopicDialogue) || IsTopicClass(InteractionTopicDialogue); }
	// The idle step: the look-at follows a player near enough, and lets go once there is no topic.
	void TickInactive(bool bTopicValid);
	// The saved message while there is a topic, else none; written only when it differs.
	void ShowInteractionMessage(bool bTopicValid);
	// Whether this frame's idle step would change nothing because the player is far away.
	bool CanSkipFarIdleStep() const;
	// The topics and the prompt text the last full idle step left: while they are the same, the
	// text is already what the step would write.
	const UClass* StepActiveTopic = nullptr;
	const UClass* StepInteractionTopic = nullptr;
	FText StepMessage;
};
