/*
 * Binds the component to its owner and keeps the facts that decide whether a talk may start.
 * InitializeComponent finds the character and its health, then BeginPlay adds the AI state, the
 * look-at settings and the distance checks; the handlers at the end keep these current.
 * CanInteract combines them with the topic, whose data actor comes through a cache holding one
 * entry. GetDialoguePlayer chooses between the game mode's player and one owned by this NPC.
 * Handlers on native delegates are removed by stored handle when the component or the owner's
 * health goes away.
 */
#include "Dialogue/DialogueInteractiveComponent.h"

// Construction, set-up, the test whether the player may talk, the choice of dialogue player, the
// attitudes and the handlers of the owner's notifications.

#include "AI/BaseAIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameStateBase.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "TimerManager.h"

UDialogueInteractiveComponent::UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine never calls InitializeComponent, and the death, faint and owner
	// activation handlers would not be bound.
	bWantsInitializeComponent = true;
	// Activation depends on having a topic, so InitializeComponent and BeginPlay decide it instead
	// of the engine.
	bAutoActivate = false;
	PrimaryComponentTick.bCanEverTick = true;
	OnInteractFPPSuccess.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnInteractFPPEvent);
	// Bound by name, so OnOptionChosenEvent has to stay a UFUNCTION and keep this exact name.
	OptionChosenDelegate.BindUFunction(this, TEXT("OnOptionChosenEvent"));
	LeaveText = NSLOCTEXT("DialogueInteractiveComponent", "DialogueInteraction", "Leave");
}

void UDialogueInteractiveComponent::InitDialogueComponent(USceneComponent* _InteractiveCamera, float _BlendTime, USceneComponent* _EndInteractionAttachmentInObject,
	EViewTargetBlendFunction _BlendFunc, float _BlendExp)
{
	InteractiveCamera = _InteractiveCamera;
	InteractionBlendTime = _BlendTime;
	EndInteractionAttachmentInObject = _EndInteractionAttachmentInObject;
	InteractionBlendFunction = _BlendFunc;
	InteractionBlendExponent = _BlendExp;
}

// ---- Set-up ----

void UDialogueInteractiveComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	// Set before anything else because GetOwnerLookAt and the idle montage go through it. It stays
	// empty when the owner is not a character, and both then do nothing.
	OwnerCharacter = Cast<ACharacter>(Owner);
	if (UHealthComponent* Health = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr)
	{
		OwnerHealth = Health;
		Health->OnDeath.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnDeath);
		// A native delegate has no unique add, so the handle is kept; it is the means of taking
		// this handler off again.
		HealthRegistration = Health->OnDeathNotification.AddUObject(this, &UDialogueInteractiveComponent::OnOwnerHealthDestroyed);
		if (UAiHealthComponent* AiHealth = Cast<UAiHealthComponent>(Health))
		{
			AiHealth->OnFaintStart.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnFaintStateChanged);
			AiHealth->OnFaintEnd.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnFaintStateChanged);
			// OnFaintStateChanged only flips the flag, so it needs the right starting value: an
			// owner already fainted starts at true, and the end of the faint turns it to false.
			bOwnerFainted = AiHealth->IsFainted();
		}
	}
	if (UGameplayActivationComponent* Activation = Owner ? Owner->FindComponentByClass<UGameplayActivationComponent>() : nullptr)
	{
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnOwnerActivated);
	}
	if (IdleLoopAnimation && OwnerCharacter.IsValid())
	{
		OwnerCharacter->PlayAnimMontage(IdleLoopAnimation, 1.f);
	}
	if (GetCurrentInteractiveData())
	{
		Activate();
	}
	if (bOverrideDialogueLookAtYawValues)
	{
		if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt())
		{
			LookAt->SetNewYawInclinationAngles(DialogueLookAtMinYaw, DialogueLookAtMaxYaw);
		}
	}
}

void UDialogueInteractiveComponent::BeginPlay()
{
	// Asked again after InitializeComponent, so a topic set or cleared in between still counts.
	// This is also where a component without a topic is switched off.
	if (GetCurrentInteractiveData())
	{
		Activate();
	}
	else
	{
		Deactivate();
	}
	Super::BeginPlay();
	UWorld* World = GetWorld();
	GameState = World ? World->GetGameState() : nullptr;
	AActor* Owner = GetOwner();
	const APawn* Pawn = Cast<APawn>(Owner);
	AController* Controller = Pawn ? Pawn->GetController() : nullptr;
	if (UAIStatesComponent* States = Controller ? Controller->FindComponentByClass<UAIStatesComponent>() : nullptr)
	{
		// Taking off the earlier registration first keeps a repeated BeginPlay from handling each
		// state change twice.
		States->OnAIStateChanged.Remove(AIStateRegistration);
		AIStateRegistration = States->OnAIStateChanged.AddUObject(this, &UDialogueInteractiveComponent::OnAIStateChanged);
		// The notification reports changes only, so the present state is copied here. With no
		// states component on a controller, the field keeps its default IDLE and does not stop a
		// talk.
		OwnerAIState = States->AIState;
	}
	if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt())
	{
		// The look-at works from its own copies of these settings, so later changes to this
		// component's fields do not reach it by themselves.
		LookAt->bForceLookingAtPlayer = bForceLookingAtPlayer;
		LookAt->InteractionRotation = RotationOnInteraction;
		LookAt->PlayerFollowingRotation = PlayerFollowingRotation;
		LookAt->HeadFollowingRadius = HeadFollowingRadius;
	}
	SavedInteractionMessage = InteractionMessage;
	TArray<UGameplayActivationComponent*> Activations;
	if (Owner)
	{
		Owner->GetComponents(Activations);
	}
	// The distance checks are tied to activation only when the owner has exactly one activation
	// component. With none, or with two or more, nothing is bound or started here.
	if (Activations.Num() == 1)
	{
		UGameplayActivationComponent* Activation = Activations[0];
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnActivated);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UDialogueInteractiveComponent::OnDeactivated);
		if (Activation->IsOwnerActive())
		{
			// CurrentInteractionType still holds the earlier mode here, which is how the second
			// branch knows that checks may be running. For an inactive owner whose default is
			// Distance, neither branch runs; the assignment at the end sets Distance, and
			// OnActivated starts the checks later.
			if (DefaultDialogueInteractionType == EDialogueInteractionType::Distance)
			{
				StartDistanceChecks();
			}
			else if (CurrentInteractionType == EDialogueInteractionType::Distance)
			{
				StopDistanceChecks();
			}
		}
	}
	CurrentInteractionType = DefaultDialogueInteractionType;
}

void UDialogueInteractiveComponent::Deactivate()
{
	// A deactivated component no longer ticks: a start waiting for the player would wait for ever.
	if (bStartPending)
	{
		DropPendingStart();
	}
	// A forced look at the player outlasts deactivation; any other following is stopped and reset.
	if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt(); LookAt && !bForceLookingAtPlayer)
	{
		LookAt->StopFollowingAndReset();
	}
	Super::Deactivate();
}

void UDialogueInteractiveComponent::UninitializeComponent()
{
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(OutAnimationTimer);
		Timers.ClearTimer(DistanceTimer);
		Timers.ClearTimer(DistanceCooldownTimer);
	}
	// ClearTimer already invalidates a handle it is given, so these matter when there was no world
	// to clear the timers in.
	OutAnimationTimer.Invalidate();
	DistanceTimer.Invalidate();
	DistanceCooldownTimer.Invalidate();
	Super::UninitializeComponent();
}

void UDialogueInteractiveComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	if (bStartPending)
	{
		DropPendingStart();
	}
	if (UHealthComponent* Health = OwnerHealth.Get())
	{
		Health->OnDeathNotification.Remove(HealthRegistration);
	}
	HealthRegistration.Reset();
	const APawn* Pawn = Cast<APawn>(GetOwner());
	AController* Controller = Pawn ? Pawn->GetController() : nullptr;
	// The registration sits on a component of the controller, a separate actor that can outlive
	// this one. No pointer to it is kept, so it is looked up again through the pawn.
	if (UAIStatesComponent* States = Controller ? Controller->FindComponentByClass<UAIStatesComponent>() : nullptr)
	{
		States->OnAIStateChanged.Remove(AIStateRegistration);
	}
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

// ---- Whether the player may talk ----

bool UDialogueInteractiveComponent::CanInteract() const
{
	// The base's own test (active, not blocked) is the cheapest and is asked first; the result is
	// the same in any order.
	if (CurrentInteractionType != EDialogueInteractionType::Press || OwnerAIState != EAIState::IDLE || !Super::CanInteract())
	{
		return false;
	}
	// While a flow lets the player interact, the entry dialogue is judged even though another
	// topic is active.
	AInteractiveDialogueTopicData* Data = FindTopicData(bCanInteractDuringFlow ? InteractionTopicDialogue : GetCurrentInteractiveData());
	if (!Data)
	{
		return false;
	}
	// The health component's own state decides, whatever the notifications said.
	if (const UAiHealthComponent* AiHealth = Cast<UAiHealthComponent>(OwnerHealth.Get()); AiHealth && AiHealth->IsFainted())
	{
		return false;
	}
	// All three must hold to refuse. A dialogue that may be repeated, or one outside the new flow
	// system, passes with no flow left.
	if (Data->IsUsingNewFlowSystem() && Data->IsSingleUseDialogue() && !Data->HasAnyMoreFlowLeft())
	{
		return false;
	}
	return true;
}

TSubclassOf<AInteractiveDialogueTopicData> UDialogueInteractiveComponent::GetCurrentInteractiveData() const
{
	return ActiveTopicDialogue ? ActiveTopicDialogue : InteractionTopicDialogue;
}

AInteractiveDialogueTopicData* UDialogueInteractiveComponent::GetCurrentInteractiveDataActor() const
{
	return FindTopicData(GetCurrentInteractiveData());
}

AInteractiveDialogueTopicData* UDialogueInteractiveComponent::FindTopicData(TSubclassOf<AInteractiveDialogueTopicData> Topic) const
{
	UClass* TopicClass = Topic.Get();
	if (!TopicClass)
	{
		return nullptr;
	}
	const UWorld* World = GetWorld();
	AGameStateBase* State = World ? World->GetGameState() : nullptr;
	// A kept answer needs the same class, the same game state and an unchanged list length: stored
	// at 4 data actors, it is looked up again once there are 5. The static_cast below relies on
	// CachedTopicGameState being filled only after a successful cast to AMyGameState.
	if (TopicClass == CachedTopicClass && State && State == CachedTopicGameState.Get())
	{
		// The game state hands out one data actor per class and only ever adds to its list.
		if (AInteractiveDialogueTopicData* Kept = CachedTopicData.Get();
			Kept && static_cast<const AMyGameState*>(State)->DialogueInstances.Num() == CachedTopicDataCount)
		{
			return Kept;
		}
	}
	AInteractiveDialogueTopicData* Data = Cast<AInteractiveDialogueTopicData>(UGlobalFunctionLibrary::GetDialogue(Topic, this));
	const AMyGameState* GameState = Cast<AMyGameState>(State);
	// A lookup that found nothing leaves the class null, so the next question searches again
	// instead of repeating the miss.
	CachedTopicClass = GameState && Data ? TopicClass : nullptr;
	CachedTopicGameState = GameState ? State : nullptr;
	CachedTopicData = Data;
	// Counted after the lookup, so an entry added during it does not make the new answer look
	// outdated.
	CachedTopicDataCount = GameState ? GameState->DialogueInstances.Num() : -1;
	return Data;
}

// ---- Which dialogue player ----

UDialoguePlayerComponent* UDialogueInteractiveComponent::GetDialoguePlayer()
{
	// Callers must be ready for null: it comes back for a play type not listed here, without a
	// game mode, or without an owner.
	switch (DialoguePlayType)
	{
	case EDialoguePlayType::Interaction:
	{
		const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
		return GameMode ? GameMode->GetDialoguePlayer() : nullptr;
	}
	case EDialoguePlayType::Distance:
	case EDialoguePlayType::BlueprintCustom:
		// Made once and then reused. The HUD is handed over at creation only, and later calls
		// return the kept player as it is.
		if (!DialoguePlayerComponent && GetOwner())
		{
			DialoguePlayerComponent = NewObject<UDialoguePlayerComponent>(GetOwner(), TEXT("NPCDialoguePlayer"));
			DialoguePlayerComponent->RegisterComponent();
			if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
			{
				DialoguePlayerComponent->SetHudWidget(HUD);
			}
		}
		return DialoguePlayerComponent;
	default:
		return nullptr;
	}
}

// ---- Attitudes and the look-at control scheme ----

void UDialogueInteractiveComponent::SetDialogueAttitude(uint8 NewState)
{
	// Repeating a state must do nothing, or RELAX would be saved as the attitude to return to.
	// Going 0 to 1 saves the owner's attitude and relaxes it, 1 to 1 stops here, and 1 to 0 puts
	// the saved one back.
	if (NewState == AttitudeState)
	{
		return;
	}
	UAIComponent* AI = GetOwner() ? GetOwner()->FindComponentByClass<UAIComponent>() : nullptr;
	if (AI)
	{
		if (NewState == 0)
		{
			AI->SetAttitude(SavedAttitude);
			SavedAttitude = EAIAttitude::DEFAULT;
		}
		else
		{
			SavedAttitude = AI->GetAttitude();
			AI->SetAttitude(EAIAttitude::RELAX);
		}
	}
	// Recorded even when the owner has no AI component, so the state still tells where the
	// conversation stands.
	AttitudeState = NewState;
}

void UDialogueInteractiveComponent::SaveAndTakeLookAtControl()
{
	const AFriendlyAICharacter* Friendly = Cast<AFriendlyAICharacter>(GetOwner());
	if (Friendly && Friendly->DialogueLookAtComponent)
	{
		// Read before it is overwritten. Each take needs its restore before the next one, since a
		// second take would store Manual as the scheme to return to.
		SavedLookAtControlScheme = Friendly->DialogueLookAtComponent->LookAtControlScheme;
		Friendly->DialogueLookAtComponent->LookAtControlScheme = EGameplaySystemControlScheme::Manual;
	}
}

void UDialogueInteractiveComponent::RestoreLookAtControl()
{
	const AFriendlyAICharacter* Friendly = Cast<AFriendlyAICharacter>(GetOwner());
	if (Friendly && Friendly->DialogueLookAtComponent)
	{
		// Expects an earlier SaveAndTakeLookAtControl; before one, the saved scheme is still
		// NotDefined.
		Friendly->DialogueLookAtComponent->LookAtControlScheme = SavedLookAtControlScheme;
	}
}

UDialogueLookAtComponent* UDialogueInteractiveComponent::GetOwnerLookAt() const
{
	// No two actors share a components stamp: the same stamp is the same owner with the same
	// components, so the answer found at it still holds.
	const AActor* Owner = GetOwner();
	// A held null counts as an answer too, so an owner without a look-at is not searched on every
	// call. Comparing index and serial number also rejects the answer once OwnerCharacter points
	// to another character.
	if (Owner && Owner->GetComponentsStamp() == HeldLookAtStamp && OwnerCharacter.HasSameIndexAndSerialNumber(HeldLookAtOwner))
	{
		return HeldLookAt;
	}
	const ACharacter* Character = OwnerCharacter.Get();
	UDialogueLookAtComponent* Found = Character ? Character->FindComponentByClass<UDialogueLookAtComponent>() : nullptr;
	// The held fields are not mutable, unlike those of the topic cache, so filling them from a
	// const method takes this cast.
	UDialogueInteractiveComponent* Self = const_cast<UDialogueInteractiveComponent*>(this);
	Self->HeldLookAt = Found;
	// The 0 stored without an owner can never match, because the test above requires an owner.
	Self->HeldLookAtStamp = Owner ? Owner->GetComponentsStamp() : 0;
	Self->HeldLookAtOwner = OwnerCharacter;
	return Found;
}

bool UDialogueInteractiveComponent::IsTopicClass(const TSubclassOf<AInteractiveDialogueTopicData>& Topic) const
{
	if (Topic == nullptr)
	{
		return false;
	}
	// One class is remembered, which spares the parent test for a topic asked about again and
	// again. Another valid topic replaces it, and a class that fails the test leaves it alone.
	if (Topic == KnownTopicClass)
	{
		return true;
	}
	UClass* Valid = Topic.Get();
	if (Valid)
	{
		KnownTopicClass = Valid;
	}
	return Valid != nullptr;
}

// ---- Settings ----

void UDialogueInteractiveComponent::SetInteractionTopicDialogue(TSubclassOf<AInteractiveDialogueTopicData> NewTopic)
{
	InteractionTopicDialogue = NewTopic;
	// Empties the topic cache, so the next question fetches the data actor afresh.
	ForgetTopicData();
	if (!NewTopic)
	{
		if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt(); LookAt && !LookAt->bForceLookingAtPlayer)
		{
			LookAt->EndLookAtInDialogue(nullptr, FVector::ZeroVector);
		}
	}
	// Sent last, so listeners that ask back already see the new topic. It also goes out for a null
	// topic and for one equal to the old.
	OnDialogueTopicChanged.Broadcast(NewTopic);
}

void UDialogueInteractiveComponent::SetInteractionRotations(EDialogueInteractionRotation PlayerFollowing, EDialogueInteractionRotation PlayerInteraction, float FollowingRadius)
{
	// Writes to the look-at only, not to this component's own settings. BeginPlay copies those
	// over all three values, so a call made earlier is lost.
	if (UDialogueLookAtComponent* LookAt = GetOwnerLookAt())
	{
		LookAt->PlayerFollowingRotation = PlayerFollowing;
		LookAt->InteractionRotation = PlayerInteraction;
		LookAt->HeadFollowingRadius = FollowingRadius;
	}
}

// ---- Handlers ----

void UDialogueInteractiveComponent::OnOwnerActivated(AActor* /*Actor*/)
{
	if (IdleLoopAnimation && OwnerCharacter.IsValid())
	{
		OwnerCharacter->PlayAnimMontage(IdleLoopAnimation, 1.f);
	}
}

void UDialogueInteractiveComponent::OnActivated(AActor* /*Actor*/)
{
	if (CurrentInteractionType == EDialogueInteractionType::Distance)
	{
		StartDistanceChecks();
	}
}

void UDialogueInteractiveComponent::OnDeactivated(AActor* /*Actor*/)
{
	if (CurrentInteractionType == EDialogueInteractionType::Distance)
	{
		StopDistanceChecks();
	}
}

void UDialogueInteractiveComponent::OnAIStateChanged(EAIState /*CurrentState*/, EAIState NewState)
{
	// CanInteract reads this copy, so a talk is refused as soon as the owner leaves IDLE.
	OwnerAIState = NewState;
}

void UDialogueInteractiveComponent::OnDeath(APawn* /*Pawn*/)
{
	AFriendlyAICharacter* Friendly = Cast<AFriendlyAICharacter>(GetOwner());
	if (!Friendly)
	{
		return;
	}
	// Each pointer is cleared along with its component, so a second death notice finds nothing
	// left to destroy.
	if (Friendly->CapsuleOverlapComponent)
	{
		Friendly->CapsuleOverlapComponent->DestroyComponent();
		Friendly->CapsuleOverlapComponent = nullptr;
	}
	if (Friendly->InteractiveCamera)
	{
		Friendly->InteractiveCamera->DestroyComponent();
		Friendly->InteractiveCamera = nullptr;
	}
	if (Friendly->InteractionPivotComponent)
	{
		Friendly->InteractionPivotComponent->DestroyComponent();
		Friendly->InteractionPivotComponent = nullptr;
	}
}

void UDialogueInteractiveComponent::OnFaintStateChanged()
{
	// Start and end of a faint share this handler, so the flag is right only while the two
	// alternate. CanInteract asks the health component itself and does not depend on it.
	bOwnerFainted = !bOwnerFainted;
}

void UDialogueInteractiveComponent::OnOwnerHealthDestroyed()
{
	if (UHealthComponent* Health = OwnerHealth.Get())
	{
		Health->OnDeathNotification.Remove(HealthRegistration);
	}
	// Reset before DestroyComponent, which leads to OnComponentDestroyed; the removal there then
	// has no registration left to act on.
	HealthRegistration.Reset();
	DestroyComponent();
}

void UDialogueInteractiveComponent::OnSequenceInterrupted(AActor* Speaker)
{
	// The game mode's dialogue player is not this NPC's own, so an interruption is passed on only
	// when this owner was the speaker.
	if (Speaker == GetOwner())
	{
		OnDialogueInterruptedEvent.Broadcast();
	}
}

void UDialogueInteractiveComponent::OnEventFired(const FString& Event)
{
	// Asks GetDialogue directly because CurrentDialogue need not be a topic, while the cache holds
	// topic data only. With no current dialogue the event is dropped.
	if (AInteractiveDialogueData* Data = CurrentDialogue ? UGlobalFunctionLibrary::GetDialogue(CurrentDialogue, this) : nullptr)
	{
		Data->OnEventFired(Event);
	}
}

void UDialogueInteractiveComponent::PlayIdleLoopAfterOutAnimation()
{
	// The character is held weakly and checked at the moment of the call, so one destroyed in the
	// meantime is simply skipped.
	if (IdleLoopAnimation && OwnerCharacter.IsValid())
	{
		OwnerCharacter->PlayAnimMontage(IdleLoopAnimation, 1.f);
	}
}
