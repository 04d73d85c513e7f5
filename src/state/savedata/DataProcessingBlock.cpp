/*
 * Describes the processor list through its accessor pair, so that a list set by reflection loses
 * its null entries just like one assigned in code.
 */
#include "state/savedata/DataProcessingBlock.h"

#include "engine/reflect/TypeInfo.h"

namespace Quenvale::SaveData {

void DataProcessingBlock::Describe(TypeInfo<DataProcessingBlock>& type) {
    type.Extends<Asset>();
    type.Property("processors", &DataProcessingBlock::Processors, &DataProcessingBlock::AssignProcessors);
}

void DataProcessingBlock::AssignProcessors(List list) {
    std::erase_if(list, [](const Ref<DataProcessorBase>& processor) { return !processor; });
    processors = std::move(list);
}

}  // namespace Quenvale::SaveData
