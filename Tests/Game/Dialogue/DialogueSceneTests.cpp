// A staged dialogue in a running world: the scene's fades and timed steps, the speakers snapped
// onto their marks and back, the player's stand-in, the shots it picks for requests and lines, and
// the speakers it gathers from the conversation.

#include "Camera/PlayerCameraManager.h"
#include "CineCamera/CineCameraComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "Components/CapsuleComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "DialoguePlayerTestFixture.h"
#include "DialogueTestTypes.h"
#include "Math/UnrealMathUtility.h"

#include <gtest/gtest.h>

namespace DialogueSceneTestsPrivate
{
class DialogueSceneTest : public DialoguePlayerTest
{
protected:
	void SetUp() override
	{
		DialoguePlayerTest::SetUp();
		FMath::RandInit(7);
		Player->DefaultPlayerDialogueCharacterClass = ADialogueTestCharacter::StaticClass();
		// The game state's one data actor of the class, as the interaction finds it.
		Data = Cast<AInteractiveDialogueTopicData>(UGlobalFunctionLibrary::GetDialogue(AInteractiveDialogueTopicData::StaticClass(), World->GetWorld()));
		ASSERT_NE(Data, nullptr);
		Data->SpeakerSnapSettings.SetNum(EDialogueSpeaker::VE_MAX);
		Npc = World->Spawn<ADialogueTestNPC>(ADialogueTestNPC::StaticClass(), FTransform(FVector(900.0, -400.0, 0.0)));
		Npc->Interaction->SetInteractionTopicDialogue(AInteractiveDialogueTopicData::StaticClass());
		PlayerPawn->SetActorLocation(FVector(-300.0, 50.0, 0.0));
	}

	ADialogueTestScene* Stage()
	{
		ADialogueTestScene* Scene = World->Spawn<ADialogueTestScene>(ADialogueTestScene::StaticClass(), FTransform(FVector(100.0, 0.0, 0.0)));
		Scene->InitFromInteraction(Npc->Interaction);
		return Scene;
	}

	APlayerCameraManager* Camera() const { return World->GetPlayerController()->PlayerCameraManager; }
	AActor* ViewTarget() const { return World->GetPlayerController()->GetViewTarget(); }

	AInteractiveDialogueTopicData* Data = nullptr;
	ADialogueTestNPC* Npc = nullptr;
};
} // namespace DialogueSceneTestsPrivate

using namespace DialogueSceneTestsPrivate;

TEST_F(DialogueSceneTest, TheDefaultFadesStageTheSceneInTheBlackAndItGoesAwayAfterTheEnd)
{
	ADialogueTestScene* Scene = Stage();
	EXPECT_TRUE(Scene->IsHidden()) << "a scene that fades in waits hidden";
	Scene->StartDialogue();

	struct FStep
	{
		double At;
		bool bOnScene;
		bool bReady;
	};
	const FStep Steps[] = {{0.9, false, false}, {1.1, true, false}, {2.4, true, false}, {2.6, true, true}};
	double Now = 0.0;
	for (const FStep& Step : Steps)
	{
		World->AdvanceSeconds(Step.At - Now);
		Now = Step.At;
		EXPECT_EQ(ViewTarget() == Scene, Step.bOnScene) << Step.At;
		EXPECT_EQ(Scene->IsSceneReady(), Step.bReady) << Step.At;
	}
	EXPECT_FALSE(Scene->IsHidden());
	EXPECT_NEAR(Camera()->FadeAmount, 0.8f, 0.1f) << "fading back over 0.5 s";
	AActor* StandIn = Scene->GetPlayerDialogueCharacter();
	ASSERT_NE(StandIn, nullptr);
	EXPECT_EQ(Scene->GetScenePlayerActor(), StandIn);
	EXPECT_TRUE(PlayerPawn->IsHidden());

	TWeakObjectPtr<ADialogueTestScene> Weak = Scene;
	TWeakObjectPtr<AActor> WeakStandIn = StandIn;
	Scene->EndDialogue();
	World->AdvanceSeconds(0.4);
	EXPECT_EQ(ViewTarget(), Scene);
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(ViewTarget(), PlayerPawn) << "back on the player after 0.5 s of fading out";
	EXPECT_FALSE(PlayerPawn->IsHidden());
	EXPECT_FALSE(WeakStandIn.IsValid()) << "the stand-in leaves the world with the end";
	EXPECT_TRUE(Weak.IsValid());
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Weak.IsValid()) << "black 0.5 s, back 0.5 s, then the scene destroys itself";
}

TEST_F(DialogueSceneTest, WithoutAFadeInTheSceneIsStagedAtOnce)
{
	Data->DefaultFadeInTransitionTime = 0.f;
	ADialogueTestScene* Scene = Stage();
	EXPECT_FALSE(Scene->IsHidden());
	Scene->StartDialogue();
	EXPECT_EQ(ViewTarget(), Scene);
	EXPECT_NE(Scene->GetPlayerDialogueCharacter(), nullptr);
	EXPECT_FALSE(Scene->IsSceneReady()) << "the black screen still holds";
}

TEST_F(DialogueSceneTest, SnappedSpeakersStandOnTheirMarksAndGoBackWhileUnsnappedOnesStay)
{
	Data->DefaultFadeInTransitionTime = 0.f;
	Data->DefaultFadeOutTransitionTime = 0.f;
	Data->SpeakerSnapSettings[EDialogueSpeaker::VE_NPC] = {EDialogueSpeakerSnapStyle::SnapSpeaker, EDialogueSpeakerSnapStyle::SnapSpeaker};
	Data->SpeakerSnapSettings[EDialogueSpeaker::VE_Player] = {EDialogueSpeakerSnapStyle::DontSnapSpeaker, EDialogueSpeakerSnapStyle::DontSnapSpeaker};
	const FTransform NpcBefore = Npc->GetActorTransform();
	ADialogueTestScene* Scene = Stage();
	Scene->StartDialogue();

	EXPECT_TRUE(Npc->GetMesh()->GetComponentLocation().Equals(Scene->NpcMark->GetComponentLocation(), 0.01))
		<< "the main mesh lands on the mark " << *Npc->GetMesh()->GetComponentLocation().ToString();
	EXPECT_NEAR(Npc->GetActorRotation().Yaw, Scene->NpcMark->GetComponentRotation().Yaw + 90.0, 0.01);
	const float HalfHeight = PlayerPawn->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
	EXPECT_TRUE(Scene->PlayerMesh->GetComponentLocation().Equals(PlayerPawn->GetActorLocation() - FVector(0.0, 0.0, HalfHeight), 0.01))
		<< "the player's mark moves to the player's feet";
	AActor* StandIn = Scene->GetPlayerDialogueCharacter();
	ASSERT_NE(StandIn, nullptr);
	EXPECT_TRUE(StandIn->GetActorLocation().Equals(PlayerPawn->GetActorLocation(), 0.01)) << "the stand-in stands where the player stands";

	StandIn->SetActorLocation(FVector(10.0, 20.0, StandIn->GetActorLocation().Z));
	Scene->EndDialogue();
	EXPECT_TRUE(Npc->GetActorTransform().Equals(NpcBefore, 0.01)) << "the snapped speaker goes back";
	EXPECT_TRUE(PlayerPawn->GetActorLocation().Equals(FVector(10.0, 20.0, PlayerPawn->GetActorLocation().Z), 0.01))
		<< "the player takes the stand-in's place";
}

TEST_F(DialogueSceneTest, ShotsFollowRequestsAfterTheSwallowedFirstOne)
{
	Data->DefaultFadeInTransitionTime = 0.f;
	ADialogueTestScene* Scene = Stage();
	Scene->StartDialogue();
	ASSERT_EQ(Scene->GetSceneCameras().FindRef(EDialogueSpeaker::VE_Player).Num(), 1);
	ASSERT_EQ(Scene->GetSceneCameras().FindRef(EDialogueSpeaker::VE_NPC).Num(), 2);
	EXPECT_EQ(Scene->ActiveCamera.DialogueSpeaker, EDialogueSpeaker::VE_Player) << "the default opening shot films the player";
	EXPECT_EQ(Scene->ActiveCamera.CameraID, 4);
	EXPECT_FALSE(Scene->IsCameraSelectionArmed());

	FDialogueCameraRequest NpcShot;
	NpcShot.Speaker = EDialogueSpeaker::VE_NPC;
	NpcShot.bAutomatic = true;
	Scene->SelectCamera(NpcShot);
	EXPECT_EQ(Scene->ActiveCamera.DialogueSpeaker, EDialogueSpeaker::VE_Player) << "the first request after the opening is swallowed";
	Scene->SelectCamera(NpcShot);
	EXPECT_EQ(Scene->ActiveCamera.DialogueSpeaker, EDialogueSpeaker::VE_NPC);
	EXPECT_EQ(Scene->ActiveCamera.CameraID, 0) << "an unsaved camera registers as -1 and is used as 0";
	EXPECT_TRUE(Scene->ActiveCamera.Camera->IsActive());

	struct FCase
	{
		const TCHAR* Name;
		int32 Selected;
		TSet<int32> ToUse;
		EDialogueSpeaker::Type Speaker;
		EDialogueSpeaker::Type Expected;
		const TCHAR* CameraPrefix;
	};
	const FCase Cases[] = {
		{TEXT("manual id picks the camera of that id whoever speaks"), 4, {}, EDialogueSpeaker::VE_NPC, EDialogueSpeaker::VE_NPC, TEXT("PlayerCam")},
		{TEXT("manual -1 without a set picks the speaker's cameras"), -1, {}, EDialogueSpeaker::VE_NPC, EDialogueSpeaker::VE_NPC, TEXT("NpcCam")},
		{TEXT("manual set picks among its ids"), -1, {4}, EDialogueSpeaker::VE_NPC, EDialogueSpeaker::VE_NPC, TEXT("PlayerCam")},
		{TEXT("a missing id changes nothing"), 9, {}, EDialogueSpeaker::VE_Player, EDialogueSpeaker::VE_NPC, TEXT("PlayerCam")},
	};
	for (const FCase& Case : Cases)
	{
		FDialogueCameraRequest Manual;
		Manual.Speaker = Case.Speaker;
		Manual.bAutomatic = false;
		Manual.CameraIDSelected = Case.Selected;
		Manual.CameraIDToUse = Case.ToUse;
		Scene->SelectCamera(Manual);
		EXPECT_EQ(Scene->ActiveCamera.DialogueSpeaker, Case.Expected) << Case.Name;
		ASSERT_NE(Scene->ActiveCamera.Camera, nullptr) << Case.Name;
		EXPECT_TRUE(Scene->ActiveCamera.Camera->GetName().StartsWith(Case.CameraPrefix)) << Case.Name;
	}
}

TEST_F(DialogueSceneTest, UntypedSpeakersShareTheFirstFreeSlotAndFilmThroughCopiesOfTheMainCameras)
{
	Data->DefaultFadeInTransitionTime = 0.f;
	ADialogueTestNPC* First = World->Spawn<ADialogueTestNPC>();
	ADialogueTestNPC* Second = World->Spawn<ADialogueTestNPC>(ADialogueTestNPC::StaticClass(), FTransform(FVector(0.0, 700.0, 0.0)));
	Npc->Interaction->AdditionalDialogueSpeakers = {Speaking(First, 3, EDialogueSpeaker::VE_Previous), Speaking(Second, 4, EDialogueSpeaker::VE_Previous)};
	ADialogueTestScene* Scene = Stage();
	ASSERT_TRUE(Scene->GetSpeakerActors().Contains(EDialogueSpeaker::VE_NPC2));
	EXPECT_EQ(Scene->GetSpeakerActors()[EDialogueSpeaker::VE_NPC2].Actor.Get(), Second) << "the later one keeps the slot";
	EXPECT_FALSE(Scene->GetSpeakerActors().Contains(EDialogueSpeaker::VE_NPC3));
	EXPECT_EQ(Data->GetDialogueParticipants().Num(), 2);

	Scene->StartDialogue();
	const TArray<FSingleCineCamera> Copies = Scene->GetSceneCameras().FindRef(EDialogueSpeaker::VE_NPC2);
	ASSERT_EQ(Copies.Num(), 2);
	const UCineCameraComponent* Source = Scene->GetSceneCameras().FindRef(EDialogueSpeaker::VE_NPC)[0].Camera;
	const FTransform SourceRelative = Source->GetComponentTransform().GetRelativeTransform(Npc->GetActorTransform());
	const FTransform CopyRelative = Copies[0].Camera->GetComponentTransform().GetRelativeTransform(Second->GetActorTransform());
	EXPECT_TRUE(SourceRelative.GetLocation().Equals(CopyRelative.GetLocation(), 0.01));
	EXPECT_EQ(Copies[0].CameraID, -1);
	EXPECT_EQ(Copies[0].Camera->ComponentTags, TArray<FName>({TEXT("npc2")}));
}

TEST_F(DialogueSceneTest, ADeactivatedSpeakerLeavesTheScene)
{
	ADialogueTestNPC* Extra = World->Spawn<ADialogueTestNPC>();
	UGameplayActivationComponent* Added = NewObject<UGameplayActivationComponent>(Extra);
	Added->RegisterComponent();
	Npc->Interaction->AdditionalDialogueSpeakers = {Speaking(Extra, 3, EDialogueSpeaker::VE_NPC3)};
	ADialogueTestScene* Scene = Stage();
	ASSERT_TRUE(Scene->GetSpeakerActors().Contains(EDialogueSpeaker::VE_NPC3));
	UGameplayActivationComponent* Activation = Extra->FindComponentByClass<UGameplayActivationComponent>();
	ASSERT_NE(Activation, nullptr);
	Activation->OnDeactivatedOwner.Broadcast(Extra);
	EXPECT_FALSE(Scene->GetSpeakerActors().Contains(EDialogueSpeaker::VE_NPC3));
	EXPECT_TRUE(Scene->GetSpeakerActors().Contains(EDialogueSpeaker::VE_NPC));
}

TEST_F(DialogueSceneTest, WithoutTheNewFlowEverySubtitleAfterTheFirstAsksForTheLastSpeakersShot)
{
	Data->DefaultFadeInTransitionTime = 0.f;
	ADialogueTestScene* Scene = Stage();
	Scene->StartDialogue();
	const UCineCameraComponent* Opening = Scene->ActiveCamera.Camera;
	Player->OnShowDialogueText.Broadcast(FText::FromString(TEXT("one")));
	EXPECT_EQ(Scene->ActiveCamera.Camera, Opening);
	Player->OnShowDialogueText.Broadcast(FText::FromString(TEXT("two")));
	EXPECT_EQ(Scene->GetCameraRequests().Last().Speaker, Player->GetLastSpeaker());
	EXPECT_TRUE(Scene->GetCameraRequests().Last().bAutomatic);
}
