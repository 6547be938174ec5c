#pragma once

// ADialogueScene: stages a conversation. Reference meshes mark where each speaker stands, a snap
// point places the player, and cine cameras tagged with a speaker film it. The scene fades to
// black, moves the speakers onto their marks, puts a stand-in where the player stands, takes
// the view, fades back, and changes shots on lines and camera events; at the end it fades out,
// puts everybody back, returns the view and destroys itself. Every step is a world timer.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Dialogue/AnimConfig.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Dialogue/DialogueCameraRequest.h"
#include "Dialogue/SingleCineCamera.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueScene.generated.h"

class ACharacter;
class AInteractiveDialogueData;
class APawn;
class APlayerCameraManager;
class APlayerController;
class UAnimSequence;
class UCharacterSetDataAsset;
class UDialogueInteractiveComponent;
class UDialoguePlayerComponent;
class UGameplayActivationComponent;
class USceneComponent;
class USkeletalMeshComponent;
struct FDialogueSceneSave;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnDialogueSceneReady, class ADialogueScene*);
DECLARE_MULTICAST_DELEGATE(FOnDialogueSceneStep);

UCLASS(Blueprintable)
class ADialogueScene : public AActor
{
	GENERATED_BODY()

public:
	ADialogueScene(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TObjectPtr<USceneComponent> Root;

	// Where the player's stand-in stands; hidden in game.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TObjectPtr<USkeletalMeshComponent> PlayerMesh;

	// The main NPC's mark and the scene's root; hidden in game.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TObjectPtr<USkeletalMeshComponent> MainNPCMesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TObjectPtr<USceneComponent> PlayerSnapLocation;

	// Set when the scene runs inside the dialogue-scene editor.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue|Scene", meta = (ExposeOnSpawn = true))
	bool bIsDialogueEditor = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Scene")
	TObjectPtr<UAnimSequence> PlayerIdleAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	FAnimConfig FaceAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	int32 MinTextLenToPlayFaceAdditive = 60;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	FAnimConfig FaceAnimAdd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	FAnimConfig IdleAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	FAnimConfig FullBodyAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	float EndDialogueFaceBlendOutTime = 0.25f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	float EndDialogueBodyBlendOutTime = 0.1f;

	// The shot in use.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue|Cameras")
	FSingleCineCamera ActiveCamera;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Animation")
	TArray<TObjectPtr<UAnimSequence>> NpcIdleAnims;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Scene")
	TSubclassOf<ACharacter> PlayerDialogueCharacterClass;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Scene")
	TSubclassOf<ACharacter> SpeakersCharacterClass;

	// Camera component name -> camera id.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue|Cameras")
	TMap<FString, int32> SavedCameraID;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Cameras")
	bool bShowCameras = false;

	// ---- Blueprint operations ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void StartDialogue();

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void EndDialogue();

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Cameras")
	void ActivateCamera(UPARAM(ref) FSingleCineCamera& SelectedCamera);

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Cameras")
	void ActivateCameraByID(const TSet<int32>& /*AvaiableCameras*/) {}

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Cameras")
	FString GenerateCameraBlockName(int32 /*SelectedCamera*/, const TSet<int32>& /*UsedCameras*/, bool /*bIsUsingDefaultSetup*/) { return FString(); }

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Cameras")
	TArray<FSingleCineCamera> GetAllSceneCameras() const;

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Cameras")
	void GetCamerasForActor(EDialogueSpeaker::Type /*DialogueSpeaker*/, TArray<FSingleCineCamera>& /*OutCamerasArray*/) {}

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Cameras")
	TSet<int32> GetCamerasIDForSpeaker(EDialogueSpeaker::Type SpeakerType) const;

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	AActor* GetMainSpeaker() const;

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Cameras")
	FString GetNameForCamera(int32 CameraID) const;

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Editor")
	bool HasCharacterByIdIdleAnim(int32 SpeakerId, UAnimSequence* IdleToFind) const;

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Editor")
	void InitDialogueSceneInDialogueEditor(AInteractiveDialogueData* /*EditorDialogueData*/, AActor* /*DialogueSceneMainActor*/) {}

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Editor")
	void ModifyAppearanceAtSpeaker(FName Tag, UCharacterSetDataAsset* NewCharacterSetData);

	// A speaker deactivated mid-scene leaves the scene's speakers.
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void OnOwnerDeactivated(AActor* Actor);

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void OnShowDialogueText(const FText& Text);

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void RegisterDialogueSectionID(int32 ID) { SectionIDs.Add(ID); }

	// ---- The timed steps ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void ContinueAfterFadeIn(bool bUseBlendInOut);

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void ContinueAfterFadeInBlackScreen(bool bUseBlendInOut);

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void ContinueAfterFadeOut(bool bUseBlendOutOut);

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Scene")
	void ContinueAfterFadeOutBlackScreen();

	// ---- Native operations ----

	// Links the scene to the conversation that prepares it and gathers the speakers.
	void InitFromInteraction(UDialogueInteractiveComponent* Interaction);

	// The actor that speaks and looks for the player in the scene; null when there is none.
	AActor* GetScenePlayerActor() const;
	// Stands in for the spawned player dialogue character.
	void SetScenePlayerActor(AActor* Actor) { PlayerDialogueCharacter = Actor; }

	// Switches to the shot the request asks for (the first request after the opening shot is
	// swallowed).
	virtual void SelectCamera(const FDialogueCameraRequest& Request);
	const TArray<FDialogueCameraRequest>& GetCameraRequests() const { return CameraRequests; }

	FName GetCurrentSequenceName() const;
	static EDialogueSpeaker::Type GetSpeakerFromTag(FName Tag);
	const FSingleCineCamera* FindSceneCameraByName(const FString& Name) const;
	TArray<FSingleCineCamera> GetCamerasWithIds(const TSet<int32>& Ids) const;
	void LinkPreviewLookAt();
	void ShowEditorActors();
	// The camera the dialogue-scene editor flies: the scene's camera component named "EditorCamera".
	USceneComponent* GetEditorCamera() const;
	ACharacter* GetMainPreviewCharacter() const { return MainPreviewCharacter.Get(); }
	// The preview characters with their speaker ids, as additional speakers of a preview play.
	TArray<FDialogueAdditionalSpeaker> GetPreviewAdditionalSpeakers() const;

	// ---- State others read ----

	struct FSpeakerActor
	{
		TWeakObjectPtr<AActor> Actor;
		TWeakObjectPtr<USkeletalMeshComponent> FaceMesh;
		TWeakObjectPtr<UGameplayActivationComponent> Activation;
	};
	const TMap<EDialogueSpeaker::Type, FSpeakerActor>& GetSpeakerActors() const { return SpeakerActors; }
	const TMap<EDialogueSpeaker::Type, TArray<FSingleCineCamera>>& GetSceneCameras() const { return SceneCameras; }
	bool IsSceneReady() const { return bSceneReady; }
	bool IsCameraSelectionArmed() const { return bCameraSelectionArmed; }
	AActor* GetPlayerDialogueCharacter() const { return PlayerDialogueCharacter.Get(); }

	FOnDialogueSceneReady OnSceneReady;
	FOnDialogueSceneStep OnSceneStarted;
	FOnDialogueSceneStep OnSceneEnding;
	FOnDialogueSceneStep OnSceneFinished;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void OnConstruction(const FTransform& Transform) override;

private:
	// The saved settings of the current sequence; null without them.
	const FDialogueSceneSave* FindSavedSettings() const;
	void StartFade(float From, float To, float Duration) const;
	void RunAfter(float Seconds, TFunction<void()> Step);
	AActor* SpeakerActorFor(const FDialogueCameraRequest& Request) const;
	void MakeActive(const FSingleCineCamera& Entry);
	void FinishEnd(bool bShowHud);
	void CopyMainNPCCamerasFor(EDialogueSpeaker::Type Speaker, AActor* SpeakerActor);

	TMap<EDialogueSpeaker::Type, TArray<FSingleCineCamera>> SceneCameras;
	TMap<EDialogueSpeaker::Type, TWeakObjectPtr<USkeletalMeshComponent>> SpeakerMeshReferences;
	TMap<EDialogueSpeaker::Type, FSpeakerActor> SpeakerActors;
	TMap<EDialogueSpeaker::Type, FTransform> SavedSpeakerTransforms;

	TWeakObjectPtr<AInteractiveDialogueData> DialogueData;
	TWeakObjectPtr<APawn> PlayerPawn;
	TWeakObjectPtr<APlayerController> PlayerController;
	TWeakObjectPtr<APlayerCameraManager> CameraManager;
	TWeakObjectPtr<UDialoguePlayerComponent> DialoguePlayer;
	TWeakObjectPtr<UDialogueInteractiveComponent> Interaction;
	TWeakObjectPtr<AActor> PlayerDialogueCharacter;

	float FadeInTransitionTime = 0.f;
	float FadeInBlackScreenTime = 0.f;
	float FadeInBlackScreenToNormalTime = 0.f;
	bool bUseStartFadeIn = true;
	bool bUseStartFadeOut = true;
	float FadeOutTransitionTime = 0.f;
	float FadeOutBlackScreenTime = 0.f;
	float FadeOutBlackScreenToNormalTime = 0.f;
	bool bUseEndFadeIn = true;
	bool bUseEndFadeOut = true;
	bool bHideHUDAtEnd = false;
	bool bSceneReady = false;
	bool bCameraSelectionArmed = true;

	// Editor preview links; nothing here fills them.
	TMap<EDialogueSpeaker::Type, TWeakObjectPtr<ACharacter>> PreviewCharacters;
	TWeakObjectPtr<ACharacter> PreviewPlayerCharacter;
	TWeakObjectPtr<ACharacter> MainPreviewCharacter;
	TMap<int32, TWeakObjectPtr<ACharacter>> PreviewCharactersById;
	TArray<TWeakObjectPtr<AActor>> EditorSceneActors;

	TSet<int32> SectionIDs;
	// Every shot asked for while the scene stands, in order.
	TArray<FDialogueCameraRequest> CameraRequests;
	TArray<FTimerHandle> StepTimers;
};
