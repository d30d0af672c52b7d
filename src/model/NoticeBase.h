/*
 * Declares the notice row, which lives in a shared table under its code.
 */
#pragma once

#include <memory>
#include <string>

#include "core/net/QZData.h"
#include "model/DefinitionTables.h"

inline namespace Datas {

/// One notice or event of the event hub.
class NoticeBase : public QZData {
public:
    std::string code;
    std::string title;
    std::string description;
    // Both times are plain text here; the class neither parses nor compares them.
    std::string createdTime;
    std::string endTime;

    static void SetBases(const Rows<NoticeBase>& bases);
    static std::shared_ptr<NoticeBase> GetBase(const std::string& code);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;
};

}  // namespace Datas
