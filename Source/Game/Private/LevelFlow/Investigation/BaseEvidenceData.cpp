/*
 * Gives the evidence setters empty native bodies, so that a blueprint may leave out those it does
 * not need without error.
 */
#include "LevelFlow/Investigation/BaseEvidenceData.h"

UBaseEvidenceData::UBaseEvidenceData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBaseEvidenceData::SetEvidenceDetailsText_Implementation(const FText& /*Text*/)
{
}

void UBaseEvidenceData::SetEvidenceImage_Implementation(UTexture2D* /*Texture*/)
{
}

void UBaseEvidenceData::SetEvidenceBrush_Implementation(const FSlateBrush& /*Brush*/)
{
}
