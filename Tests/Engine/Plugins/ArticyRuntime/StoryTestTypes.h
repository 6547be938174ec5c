#pragma once

// A small story vocabulary built the way the game's generated classes build theirs (sets as
// default subobjects named like their namespace, variables bound to their set by function name),
// compiled scripts over it, and story classes with and without the interfaces' properties.

#include "ArticyDatabase.h"
#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"
#include "Interfaces/ArticyObjectWithAttachments.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithDisplayName.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithMenuText.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithPreviewImage.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithSpeaker.h"
#include "Interfaces/ArticyObjectWithStageDirections.h"
#include "Interfaces/ArticyObjectWithTarget.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithTransform.h"
#include "Interfaces/ArticyObjectWithVertices.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyCondition.h"
#include "Objects/ArticyDialogueFragment.h"
#include "Objects/ArticyEntity.h"
#include "Objects/ArticyHub.h"
#include "Objects/ArticyInputPin.h"
#include "Objects/ArticyInstruction.h"
#include "Objects/ArticyJump.h"
#include "Objects/ArticyOutputPin.h"
#include "Objects/ArticySpot.h"
#include "Scripts/ArticyExpressoScripts.h"
#include "Scripts/ArticyScriptCondition.h"
#include "Scripts/ArticyScriptInstruction.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "StoryTestTypes.generated.h"

UCLASS()
class UStoryTestApprovalVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryTestApprovalVariables();
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY()
	TObjectPtr<UArticyInt> Isolde;
	UPROPERTY()
	TObjectPtr<UArticyInt> Oriel;
};

UCLASS()
class UStoryTestPromptVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryTestPromptVariables();
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY()
	TObjectPtr<UArticyBool> Oriel;
	UPROPERTY()
	TObjectPtr<UArticyBool> GroceryDone;
};

UCLASS()
class UStoryTestMiscVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UStoryTestMiscVariables();
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY()
	TObjectPtr<UArticyString> Note;
	UPROPERTY()
	TObjectPtr<UArticyBool> StartsTrue;
};

UCLASS()
class UStoryTestGlobalVariables : public UArticyGlobalVariables
{
	GENERATED_BODY()

public:
	UStoryTestGlobalVariables();

	UPROPERTY()
	TObjectPtr<UStoryTestApprovalVariables> Approval;
	UPROPERTY()
	TObjectPtr<UStoryTestPromptVariables> Prompt;
	UPROPERTY()
	TObjectPtr<UStoryTestMiscVariables> Misc;
	// Not a variable set: by-name operations must not mistake it for one.
	UPROPERTY()
	TObjectPtr<UObject> NotASet;
};

// Hears a set's or a variable's change notifications.
UCLASS()
class UStoryTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnChanged(UArticyVariable* Variable);

	TArray<FName> Heard;
};

// Compiled scripts over the test vocabulary, keyed by the hash of their text as the game's are.
UCLASS()
class UStoryTestExpressoScripts : public UArticyExpressoScripts
{
	GENERATED_BODY()

public:
	UStoryTestExpressoScripts();

	UArticyGlobalVariables* GetBoundGlobals() override { return BoundGlobals.Get(); }
	void BindGlobals(UArticyGlobalVariables* Globals) override;

	static const TCHAR* const IsoldeAtLeastFour;
	static const TCHAR* const BothOrielsSet;
	static const TCHAR* const AddIsoldeTwo;
	static const TCHAR* const SetGroceryDone;
	static const TCHAR* const NestedRun;

	int32 NumBinds = 0;
	// What the database answered for its global variables while the last fragment ran.
	TWeakObjectPtr<UArticyGlobalVariables> SeenDuringRun;
	TWeakObjectPtr<UObject> ProviderSeenDuringRun;
	// Globals bound again after the nested run came back.
	TWeakObjectPtr<UArticyGlobalVariables> SeenAfterNestedRun;
	// The globals the nested run uses.
	TWeakObjectPtr<UArticyGlobalVariables> NestedGlobals;

private:
	void Observe();

	TWeakObjectPtr<UStoryTestGlobalVariables> BoundGlobals;
};

UCLASS()
class UStoryTestDatabase : public UArticyDatabase
{
	GENERATED_BODY()

public:
	UStoryTestDatabase();
};

// A line with the dialogue-fragment interfaces and every property they reach.
UCLASS()
class UStoryTestDialogueFragment : public UArticyDialogueFragment, public IArticyObjectWithMenuText, public IArticyObjectWithStageDirections,
	public IArticyObjectWithSpeaker, public IArticyObjectWithColor, public IArticyObjectWithText, public IArticyObjectWithExternalId,
	public IArticyObjectWithPosition, public IArticyObjectWithZIndex, public IArticyObjectWithSize, public IArticyObjectWithShortId
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	FText MenuText;
	UPROPERTY(EditAnywhere)
	FText StageDirections;
	UPROPERTY(EditAnywhere)
	FArticyId Speaker;
	UPROPERTY(EditAnywhere)
	float SplitHeight = 0.f;
	UPROPERTY(EditAnywhere)
	FLinearColor Color = FLinearColor(0.f, 0.f, 0.f, 1.f);
	UPROPERTY(EditAnywhere)
	FText Text;
	UPROPERTY(EditAnywhere)
	FString ExternalId;
	UPROPERTY(EditAnywhere)
	FVector2D Position;
	UPROPERTY(EditAnywhere)
	float ZIndex = 0.f;
	UPROPERTY(EditAnywhere)
	FArticySize Size;
	UPROPERTY(EditAnywhere)
	int32 ShortId = 0;
	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UArticyInputPin>> InputPins;
	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UArticyOutputPin>> OutputPins;
};

UCLASS()
class UStoryTestEntity : public UArticyEntity, public IArticyObjectWithAttachments, public IArticyObjectWithDisplayName,
	public IArticyObjectWithPreviewImage
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	TArray<FArticyId> Attachments;
	UPROPERTY(EditAnywhere)
	FText DisplayName;
	UPROPERTY(EditAnywhere)
	TObjectPtr<UArticyPreviewImage> PreviewImage;
};

UCLASS()
class UStoryTestCondition : public UArticyCondition, public IArticyObjectWithDisplayName
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	FText DisplayName;
	UPROPERTY(EditAnywhere)
	TObjectPtr<UArticyScriptCondition> Expression;
};

UCLASS()
class UStoryTestInstruction : public UArticyInstruction
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	TObjectPtr<UArticyScriptInstruction> Expression;
};

UCLASS()
class UStoryTestSpot : public UArticySpot, public IArticyObjectWithTransform, public IArticyObjectWithVertices, public IArticyObjectWithTarget
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	TObjectPtr<UArticyTransformation> Transform;
	UPROPERTY(EditAnywhere)
	TArray<FVector2D> Vertices;
	UPROPERTY(EditAnywhere)
	FArticyId Target;
};

// Declares the interfaces but names its properties otherwise, or gives them other types: every
// accessor reads zero and a set changes nothing.
UCLASS()
class UStoryTestMisnamedHub : public UArticyHub, public IArticyObjectWithText, public IArticyObjectWithDisplayName,
	public IArticyObjectWithSpeaker, public IArticyObjectWithColor, public IArticyObjectWithPreviewImage, public IArticyObjectWithAttachments,
	public IArticyObjectWithZIndex
{
	GENERATED_BODY()

public:
	// A string, not a text.
	UPROPERTY(EditAnywhere)
	FString Text;
	UPROPERTY(EditAnywhere)
	FText Title;
	// A whole number, not an id.
	UPROPERTY(EditAnywhere)
	int32 Speaker = 0;
	// Holds a transformation, not a preview image.
	UPROPERTY(EditAnywhere)
	TObjectPtr<UArticyTransformation> PreviewImage;
	UPROPERTY(EditAnywhere)
	int32 ZIndex = 0;
};
