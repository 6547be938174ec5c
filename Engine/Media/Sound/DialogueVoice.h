#pragma once

// UDialogueVoice: who speaks a line of dialogue; dialogue waves pick their recording by the
// speaker's and the listeners' voices.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "DialogueVoice.generated.h"

UENUM(BlueprintType)
namespace EGrammaticalGender
{
	enum Type : int
	{
		Neuter,
		Masculine,
		Feminine,
		Mixed,
	};
}

UENUM(BlueprintType)
namespace EGrammaticalNumber
{
	enum Type : int
	{
		Singular,
		Plural,
	};
}

UCLASS(BlueprintType)
class UDialogueVoice : public UObject
{
	GENERATED_BODY()

public:
	UDialogueVoice(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "DialogueVoice")
	TEnumAsByte<EGrammaticalGender::Type> Gender = EGrammaticalGender::Neuter;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "DialogueVoice")
	TEnumAsByte<EGrammaticalNumber::Type> Plurality = EGrammaticalNumber::Singular;
};
