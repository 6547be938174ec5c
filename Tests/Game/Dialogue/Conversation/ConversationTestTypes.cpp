/*
 * Builds what the conversation tests talk to: characters assembled from components, and dialogue
 * data actors whose constructors fill in their sequences, topics and camera style. The sequences
 * all pass through AddSequence, so each has the same simple shape of one NPC line. The base
 * character is set up in two stages: its constructor creates the components, and
 * PostInitializeComponents then gives it a mesh and hands the camera to the dialogue component.
 * The topic data refers to its follow-up dialogues by class, not by instance. The listener turns
 * delegate calls into strings, so a test can compare their order and arguments as one text.
 */
#include "ConversationTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "TestAnimationAssets.h"

namespace ConversationTestTypesPrivate
{
	// The text covers the first half of the sequence: with Length 1 it lasts from 0 to 0.5 s, and
	// the sequence runs on to 1 s without text.
	void AddSequence(AInteractiveDialogueData& Data, FName Name, float Length)
	{
		FDialogueTimeline Timeline;
		Timeline.Name = Name;
		Timeline.Length = Length;
		// Drops whatever events a new timeline starts with, so the sequence holds exactly one
		// line.
		Timeline.TextEvents.Reset();
		FDialogueTimelineTextEvent& Line = Timeline.TextEvents.AddDefaulted_GetRef();
		Line.TimeStart = 0.f;
		Line.TimeEnd = Length * 0.5f;
		Line.Text = FText::FromName(Name);
		Line.Speaker = EDialogueSpeaker::VE_NPC;
		Line.AdditionalActorID = -1;
		Data.ChangeOrAddSequence(Timeline);
	}

	void OneSequence(AInteractiveDialogueData& Data, FName Name)
	{
		AddSequence(Data, Name, 1.f);
		// Must be the name just added, because the dialogue finds its first sequence by this name.
		Data.StartingSequence = Name;
		Data.DefaultDialogueCameraStyle = EDialogueCameraStyle::FPP;
	}
}

AConversationTestNPC::AConversationTestNPC(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LookAt = CreateDefaultSubobject<UDialogueLookAtComponent>(TEXT("DialogueLookAt"));
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("Gameplay"));
	Gameplay->OwnerDisplayedName = FText::FromString(TEXT("Oda"));
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("InteractiveCamera"));
	Camera->SetupAttachment(GetRootComponent());
	Camera->SetRelativeLocation(FVector(0.0, 0.0, 60.0));
	Dialogue = CreateDefaultSubobject<UDialogueInteractiveComponent>(TEXT("Dialogue"));
}

void AConversationTestNPC::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GetMesh()->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	// The blend time of 1 s is what the tests measure the blend in against.
	Dialogue->InitDialogueComponent(Camera, 1.f, nullptr, VTBlend_Linear, 0.f);
}

AConversationTestAINPC::AConversationTestAINPC(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AI = CreateDefaultSubobject<UAIComponent>(TEXT("AI"));
}

AConversationTestDistanceNPC::AConversationTestDistanceNPC(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Activation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("Activation"));
	// Dialogue already exists here, because the base constructor runs before this body.
	Dialogue->DefaultDialogueInteractionType = EDialogueInteractionType::Distance;
}

AConversationTestTwiceActivatedNPC::AConversationTestTwiceActivatedNPC(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SecondActivation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("SecondActivation"));
}

AConversationTestPromptNPC::AConversationTestPromptNPC(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Dialogue->InteractionMessage = FText::FromString(TEXT("Talk"));
}

AConversationTestNPCWithoutLookAt::AConversationTestNPCWithoutLookAt(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("Gameplay"));
	Dialogue = CreateDefaultSubobject<UDialogueInteractiveComponent>(TEXT("Dialogue"));
}

AConversationWeatherData::AConversationWeatherData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ConversationTestTypesPrivate::OneSequence(*this, TEXT("Weather"));
}

AConversationRoadData::AConversationRoadData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ConversationTestTypesPrivate::OneSequence(*this, TEXT("Road"));
}

AConversationLeaveData::AConversationLeaveData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ConversationTestTypesPrivate::OneSequence(*this, TEXT("Bye"));
}

AConversationTopicData::AConversationTopicData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ConversationTestTypesPrivate::OneSequence(*this, TEXT("Hello"));
	FDialogueTopic Weather;
	Weather.DisplayedText = FText::FromString(TEXT("Weather"));
	Weather.Dialogue = AConversationWeatherData::StaticClass();
	Weather.bIsAvailable = true;
	FDialogueTopic Road;
	Road.DisplayedText = FText::FromString(TEXT("Road"));
	Road.Dialogue = AConversationRoadData::StaticClass();
	Road.bIsRecommended = true;
	Topics = {Weather, Road};
	// Slots hold indexes into Topics: slot 0 shows Weather, slot 1 Road, and -1 marks an empty
	// slot.
	OptionsAtSlots = {0, 1, -1, -1, -1};
	LeaveDialogue = AConversationLeaveData::StaticClass();
}

AConversationFlowData::AConversationFlowData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// No StartingSequence is set here; a flow node names the sequence it plays, so both barks only
	// have to exist under these names.
	ConversationTestTypesPrivate::AddSequence(*this, TEXT("Bark1"), 1.f);
	ConversationTestTypesPrivate::AddSequence(*this, TEXT("Bark2"), 1.f);
	bUseNewFlowSystem = true;
	bIsSingleUseDialogue = false;
	DefaultDialogueCameraStyle = EDialogueCameraStyle::None;
}

void UConversationTestListener::OnOptionChosen(AInteractiveDialogueData* Dialgoue, int32 ChosenOption)
{
	// The class name comes without its A prefix, so choosing Road at position 1 logs "chosen
	// ConversationRoadData 1"; a null dialogue logs "none" instead of being dereferenced.
	Log.Add(FString::Printf(TEXT("chosen %s %d"), Dialgoue ? *Dialgoue->GetClass()->GetName() : TEXT("none"), ChosenOption));
}
