<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Lodrin</name>
    <message>
        <source>标准化成功！</source>
        <translation>Level normalized.</translation>
    </message>
    <message>
        <source>仓管员数不正确！</source>
        <translation>There must be exactly one pusher!</translation>
    </message>
    <message>
        <source>有效的箱子数与目标数不符！</source>
        <translation>The boxes and goals inside the level do not match in number!</translation>
    </message>
    <message>
        <source>尚未封闭的地图！</source>
        <translation>The level is not closed by walls!</translation>
    </message>
    <message>
        <source>%1转</source>
        <translation>Turn %1</translation>
    </message>
    <message>
        <source>0转 = 关卡的原始旋转状态。</source>
        <translation>Turn 0 = the level as it was drawn.</translation>
    </message>
    <message>
        <source>1转 = 关卡的顺时针旋转90度</source>
        <translation>Turn 1 = the level rotated 90° clockwise</translation>
    </message>
    <message>
        <source>2转 = 关卡的顺时针旋转180度</source>
        <translation>Turn 2 = the level rotated 180°</translation>
    </message>
    <message>
        <source>3转 = 关卡的顺时针旋转270度（逆时针旋转90度）</source>
        <translation>Turn 3 = the level rotated 270° clockwise (90° counter-clockwise)</translation>
    </message>
    <message>
        <source>4转 = 关卡的左右翻转</source>
        <translation>Turn 4 = the level mirrored left to right</translation>
    </message>
    <message>
        <source>5转 = 关卡的上下翻转后，逆时针旋转90度（关卡的左右翻转后，顺时针旋转90度）</source>
        <translation>Turn 5 = the level flipped top to bottom, then rotated 90° counter-clockwise (mirrored left to right, then rotated 90° clockwise)</translation>
    </message>
    <message>
        <source>6转 = 关卡的上下翻转（关卡的左右翻转后，顺时针旋转180度）</source>
        <translation>Turn 6 = the level flipped top to bottom (mirrored left to right, then rotated 180°)</translation>
    </message>
    <message>
        <source>7转 = 关卡的转置，即行列互换（关卡的左右翻转后，顺时针旋转270度，或逆时针旋转90度）</source>
        <translation>Turn 7 = the level transposed, rows and columns swapped (mirrored left to right, then rotated 270° clockwise, or 90° counter-clockwise)</translation>
    </message>
    <message>
        <source>第 %1 关太大（%2 行 × %3 列），超出 100 × 100 的棋盘，无法打开。</source>
        <translation>Level %1 is too large (%2 rows × %3 columns) for the 100 × 100 board and cannot be opened.</translation>
    </message>
    <message>
        <source>第 %1 关太大，超出 100 × 100 的棋盘，无法打开。</source>
        <translation>Level %1 is too large for the 100 × 100 board and cannot be opened.</translation>
    </message>
    <message>
        <source>第 %1 关中有无法读取的行，无法打开。</source>
        <translation>Level %1 has lines that cannot be read and cannot be opened.</translation>
    </message>
    <message>
        <source>第 %1 / %2 关</source>
        <translation>Level %1 of %2</translation>
    </message>
    <message>
        <source>当前绘制的内容将被覆盖，确定吗？</source>
        <translation>The current level will be replaced. Are you sure?</translation>
    </message>
    <message>
        <source>最右列上的元素会丢失，确定吗？</source>
        <translation>Everything in the rightmost column will be lost. Are you sure?</translation>
    </message>
    <message>
        <source>最左列上的元素会丢失，确定吗？</source>
        <translation>Everything in the leftmost column will be lost. Are you sure?</translation>
    </message>
    <message>
        <source>最底行上的元素会丢失，确定吗？</source>
        <translation>Everything in the bottom row will be lost. Are you sure?</translation>
    </message>
    <message>
        <source>最顶行上的元素会丢失，确定吗？</source>
        <translation>Everything in the top row will be lost. Are you sure?</translation>
    </message>
    <message>
        <source>当前绘制的内容将被全部擦除，确定吗？</source>
        <translation>The whole level will be erased. Are you sure?</translation>
    </message>
    <message>
        <source>遇到错误，保存失败！</source>
        <translation>An error occurred; the level was not saved!</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>%1
 文档已经存在，覆写它吗？</source>
        <translation>%1
 already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>过大</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>%1 过大</source>
        <translation>%1 too large</translation>
    </message>
    <message>
        <source>截屏失败：桌面不允许本程序读取屏幕，也没有可用的截图服务（xdg-desktop-portal）。</source>
        <translation>Screen capture failed: the desktop does not let this program read the screen, and no screenshot service (xdg-desktop-portal) is available.</translation>
    </message>
    <message>
        <source>截屏失败：截图服务拒绝或取消了这次截屏。</source>
        <translation>Screen capture failed: the screenshot service refused or cancelled the capture.</translation>
    </message>
    <message>
        <source>截屏失败：截图服务没有及时应答。</source>
        <translation>Screen capture failed: the screenshot service did not answer in time.</translation>
    </message>
    <message>
        <source>截屏失败：无法读取截图服务保存的图像。</source>
        <translation>Screen capture failed: the picture the screenshot service saved cannot be read.</translation>
    </message>
    <message>
        <source>截屏失败：得到的是一幅空白图像。</source>
        <translation>Screen capture failed: the picture is blank.</translation>
    </message>
    <message>
        <source>截屏失败：找不到屏幕。</source>
        <translation>Screen capture failed: no screen found.</translation>
    </message>
    <message>
        <source>截屏失败：程序的窗口没能从屏幕上移开，为免截到它们，已放弃截屏。</source>
        <translation>Screen capture failed: the program's windows could not be moved off the screen; the capture was given up so as not to catch them.</translation>
    </message>
    <message>
        <source>答案库 Lodrin.db 正被其他程序占用，未能查找已存答案</source>
        <translation>The solution store Lodrin.db is in use by another program; the stored solutions could not be looked up</translation>
    </message>
    <message>
        <source>答案库 Lodrin.db 已损坏，未能查找已存答案</source>
        <translation>The solution store Lodrin.db is damaged; the stored solutions could not be looked up</translation>
    </message>
    <message>
        <source>答案库 Lodrin.db 读取失败，未能查找已存答案</source>
        <translation>The solution store Lodrin.db could not be read; the stored solutions could not be looked up</translation>
    </message>
    <message>
        <source>答案库 Lodrin.db 正被其他程序占用，答案未存入，请稍后再存</source>
        <translation>The solution store Lodrin.db is in use by another program; the solution was not saved, please try again later</translation>
    </message>
    <message>
        <source>答案库 Lodrin.db 已损坏，答案未存入</source>
        <translation>The solution store Lodrin.db is damaged; the solution was not saved</translation>
    </message>
    <message>
        <source>答案库 Lodrin.db 不能写入（只读），答案未存入</source>
        <translation>The solution store Lodrin.db cannot be written (read-only); the solution was not saved</translation>
    </message>
    <message>
        <source>磁盘已满，答案未存入 Lodrin.db</source>
        <translation>The disk is full; the solution was not saved to Lodrin.db</translation>
    </message>
    <message>
        <source>答案未能存入 Lodrin.db</source>
        <translation>The solution could not be saved to Lodrin.db</translation>
    </message>
    <message>
        <source>已存答案：%1 个</source>
        <translation>Stored solutions: %1</translation>
    </message>
    <message>
        <source>过关！%1 步，%2 推</source>
        <translation>Solved! %1 moves, %2 pushes</translation>
    </message>
    <message>
        <source>答案已存入 Lodrin.db</source>
        <translation>Solution saved to Lodrin.db</translation>
    </message>
    <message>
        <source>答案已存在</source>
        <translation>The solution is already stored</translation>
    </message>
    <message>
        <source>逆推的动作不是答案，不能存答案！</source>
        <translation>Reverse play is not a solution and cannot be saved!</translation>
    </message>
    <message>
        <source>尚未过关，不能存答案！</source>
        <translation>The level is not solved yet; there is no solution to save!</translation>
    </message>
    <message>
        <source>关卡无效（箱子数与目标数不符），不能存答案！</source>
        <translation>The level is not valid (boxes and goals differ in number); the solution cannot be saved!</translation>
    </message>
    <message>
        <source>没有指定答案库，不能存答案！</source>
        <translation>No solution store is set; the solution cannot be saved!</translation>
    </message>
    <message>
        <source>答案库中没有此关卡的答案</source>
        <translation>The solution store holds no solution for this level</translation>
    </message>
    <message>
        <source>已存答案只用于正推</source>
        <translation>Stored solutions are for forward play only</translation>
    </message>
    <message>
        <source>此答案与本关不符，不能演示！</source>
        <translation>This solution does not fit the level and cannot be replayed!</translation>
    </message>
    <message>
        <source>没有仓管员，无法求解</source>
        <translation>There is no pusher; the level cannot be solved</translation>
    </message>
    <message>
        <source>仓管员数不正确，无法求解</source>
        <translation>There must be exactly one pusher; the level cannot be solved</translation>
    </message>
    <message>
        <source>箱子数与目标数不等，无法求解</source>
        <translation>Boxes and goals differ in number; the level cannot be solved</translation>
    </message>
    <message>
        <source>尚未封闭的地图，无法求解</source>
        <translation>The level is not closed by walls; it cannot be solved</translation>
    </message>
    <message>
        <source>关卡太大，无法求解</source>
        <translation>The level is too large to solve</translation>
    </message>
    <message>
        <source>关卡无法读取，无法求解</source>
        <translation>The level cannot be read; it cannot be solved</translation>
    </message>
    <message>
        <source>求解出错：答案未能通过验证</source>
        <translation>Solver error: the solution failed its check</translation>
    </message>
    <message>
        <source>求解中…</source>
        <translation>Solving...</translation>
    </message>
    <message>
        <source>求解已停止</source>
        <translation>Solving stopped</translation>
    </message>
    <message>
        <source>此局面无解</source>
        <translation>This position has no solution</translation>
    </message>
    <message>
        <source>求解只用于正推</source>
        <translation>The solver works in forward play only</translation>
    </message>
    <message>
        <source>求解出错，未能完成</source>
        <translation>Solver error; the solve did not finish</translation>
    </message>
    <message>
        <source>求解中… 已搜索 %1 个局面，%2 秒</source>
        <translation>Solving... %1 positions searched, %2 s</translation>
    </message>
    <message>
        <source>找到答案：%1 步，%2 推</source>
        <translation>Solution found: %1 moves, %2 pushes</translation>
    </message>
    <message>
        <source>求解超时：已搜索 %1 个局面，用时 %2 秒</source>
        <translation>Out of time: %1 positions searched in %2 s</translation>
    </message>
    <message>
        <source>内存不足：已搜索 %1 个局面，用去 %2 MB 内存，用时 %3 秒</source>
        <translation>Out of memory: %1 positions searched, %2 MB of memory used in %3 s</translation>
    </message>
    <message>
        <source>找到答案，但有 %1 步，超过 %2 步的上限</source>
        <translation>A solution was found, but its %1 moves are over the limit of %2 moves</translation>
    </message>
    <message>
        <source>死锁！</source>
        <translation>Deadlock!</translation>
    </message>
    <message>
        <source>逆推演炼场</source>
        <translation>Trial Field - Reverse Play</translation>
    </message>
    <message>
        <source>正推演炼场</source>
        <translation>Trial Field - Forward Play</translation>
    </message>
    <message>
        <source>人的位置异常！- %1</source>
        <translation>The pusher is not where it should be! - %1</translation>
    </message>
    <message>
        <source>遇到了错误的动作符号！- %1</source>
        <translation>Invalid move character! - %1</translation>
    </message>
    <message>
        <source>已至首！</source>
        <translation>At the start!</translation>
    </message>
    <message>
        <source>已至尾！</source>
        <translation>At the end!</translation>
    </message>
    <message>
        <source>动作 Lurd 送入剪切板！</source>
        <translation>Moves (Lurd) copied to the clipboard.</translation>
    </message>
    <message>
        <source>XSB + Lurd 已送入剪切板！</source>
        <translation>XSB + Lurd copied to the clipboard.</translation>
    </message>
    <message>
        <source>未找到网格</source>
        <translation>No grid found</translation>
    </message>
    <message>
        <source>不支持的图像格式，只能打开 jpg、jpeg、bmp 和 png 图像！</source>
        <translation>Unsupported picture format; only jpg, jpeg, bmp and png pictures can be opened!</translation>
    </message>
    <message>
        <source>无法读取图像文件！</source>
        <translation>Cannot read the picture file!</translation>
    </message>
    <message>
        <source>图像文件已损坏，或其内容与扩展名的格式不符，无法打开！</source>
        <translation>The picture file is damaged, or its content does not match its extension; it cannot be opened!</translation>
    </message>
    <message>
        <source>图像文件不完整（可能已被截断），无法打开！</source>
        <translation>The picture file is incomplete (perhaps cut short); it cannot be opened!</translation>
    </message>
    <message>
        <source>图像的宽度或高度为零，无法打开！</source>
        <translation>The picture has no width or no height; it cannot be opened!</translation>
    </message>
    <message>
        <source>图像尺寸过大，无法打开！（边长最多 16384 像素，总数最多 3600 万像素）</source>
        <translation>The picture is too large to open! (at most 16384 pixels a side and 36 million pixels in all)</translation>
    </message>
    <message>
        <source>内存不足，无法打开图像！</source>
        <translation>Not enough memory to open the picture!</translation>
    </message>
    <message>
        <source>清空已做的全部识别，确定吗？</source>
        <translation>Clear everything recognized so far. Are you sure?</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>箱子数与目标数不等：有的程序把目标上的箱子画得与箱子一样，无法分辨，请手动修改</source>
        <translation>Boxes and goals differ: some programs draw boxes on goals like plain boxes; please fix them by hand</translation>
    </message>
    <message>
        <source>除拖动调整外，还可以用【L、T、R、B】键定义“左上右下”边框；【左键双击】可快速指定“左上角”；【右键单击】可快速指定“右下角”</source>
        <translation>Drag the lines, or set them with L, T, R, B; double left click: top left corner; right click: bottom right corner</translation>
    </message>
    <message>
        <source>识别 - 墙壁</source>
        <translation>Recognize - Wall</translation>
    </message>
    <message>
        <source>识别 - 箱子</source>
        <translation>Recognize - Box</translation>
    </message>
    <message>
        <source>识别 - 箱子在目标位</source>
        <translation>Recognize - Box on goal</translation>
    </message>
    <message>
        <source>识别 - 目标点</source>
        <translation>Recognize - Goal</translation>
    </message>
    <message>
        <source>识别 - 仓管员</source>
        <translation>Recognize - Pusher</translation>
    </message>
    <message>
        <source>擦除识别</source>
        <translation>Erase recognition</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】调整【左边界】</source>
        <translation>[Drag / mouse wheel] adjusts the [left line]</translation>
    </message>
    <message>
        <source>拖动调整【左边界】</source>
        <translation>Drag to adjust the [left line]</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】调整【右边界】</source>
        <translation>[Drag / mouse wheel] adjusts the [right line]</translation>
    </message>
    <message>
        <source>拖动调整【右边界】</source>
        <translation>Drag to adjust the [right line]</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】调整【上边界】</source>
        <translation>[Drag / mouse wheel] adjusts the [top line]</translation>
    </message>
    <message>
        <source>拖动调整【上边界】</source>
        <translation>Drag to adjust the [top line]</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】调整【下边界】</source>
        <translation>[Drag / mouse wheel] adjusts the [bottom line]</translation>
    </message>
    <message>
        <source>拖动调整【下边界】</source>
        <translation>Drag to adjust the [bottom line]</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】调整【列宽】</source>
        <translation>[Drag / mouse wheel] adjusts the [column width]</translation>
    </message>
    <message>
        <source>拖动调整【列宽】</source>
        <translation>Drag to adjust the [column width]</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】调整【行高】</source>
        <translation>[Drag / mouse wheel] adjusts the [row height]</translation>
    </message>
    <message>
        <source>拖动调整【行高】</source>
        <translation>Drag to adjust the [row height]</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】同时调整【行高列宽】</source>
        <translation>[Drag / mouse wheel] adjusts the [row height and column width] together</translation>
    </message>
    <message>
        <source>拖动同时调整【行高列宽】</source>
        <translation>Drag to adjust the [row height and column width] together</translation>
    </message>
    <message>
        <source>【拖动 / 鼠标滚轮】调整【左上角】</source>
        <translation>[Drag / mouse wheel] adjusts the [top left corner]</translation>
    </message>
    <message>
        <source>拖动调整【左上角】</source>
        <translation>Drag to adjust the [top left corner]</translation>
    </message>
    <message>
        <source>【鼠标滚轮】同时调整【行高列宽】</source>
        <translation>[Mouse wheel] adjusts the [row height and column width] together</translation>
    </message>
    <message>
        <source>除拖或滚轮动调整外，还可以用【L、T、R、B】键定义“左上右下”边框；特别的：【左键双击】可快速指定“左上角”；【右键单击】可快速指定“右下角”</source>
        <translation>Drag or scroll the lines, or set them with L, T, R, B; double left click: top left corner; right click: bottom right corner</translation>
    </message>
    <message>
        <source>自动网格：已按截图设定边框和行高列宽，仍可用数值框或拖动微调</source>
        <translation>Auto grid: frame, row height and column width set from the screenshot; fine-tune with the boxes or by dragging</translation>
    </message>
    <message>
        <source>自动识别完成：用元素工具单击某格，与它同类的格子会一起改为该元素</source>
        <translation>Automatic recognition done: click a cell with an element tool, and every cell like it becomes that element</translation>
    </message>
    <message>
        <source>没有找到手机版Quarvo的答案库！
请先把手机版答案库改名为 Lodrin_An.db 并复制到当前目录下。</source>
        <translation>The answer store of Quarvo for mobile was not found!
Please rename the mobile answer store to Lodrin_An.db and copy it into the current folder.</translation>
    </message>
    <message>
        <source>遇到错误，导入失败！</source>
        <translation>An error occurred; the import failed!</translation>
    </message>
    <message>
        <source>新版的答案库文档创建失败：</source>
        <translation>The solution store could not be created:</translation>
    </message>
    <message>
        <source>没有找到旧版的答案库文档：
请先把旧版答案库文档 Lodrin.dat 复制到当前目录下。</source>
        <translation>The old answer store was not found:
Please copy the old answer store Lodrin.dat into the current folder.</translation>
    </message>
    <message>
        <source>打开旧版答案库文档时遇到错误！</source>
        <translation>An error occurred while opening the old answer store!</translation>
    </message>
    <message>
        <source>手机版Quarvo的答案库 Lodrin_An.db 是一个空文档（0 字节）！</source>
        <translation>The answer store of Quarvo for mobile, Lodrin_An.db, is an empty file (0 bytes)!</translation>
    </message>
    <message>
        <source>旧版答案库文档 Lodrin.dat 已损坏，只能读到损坏处之前的答案。</source>
        <translation>The old answer store Lodrin.dat is damaged; only the solutions before the damage could be read.</translation>
    </message>
    <message>
        <source>新版的答案库文档已损坏，未做任何改动：</source>
        <translation>The solution store is damaged; nothing was changed:</translation>
    </message>
    <message>
        <source>详细原因：%1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>当前目录：%1</source>
        <translation>Current folder: %1</translation>
    </message>
    <message>
        <source>已处理的答案总数：%1</source>
        <translation>Solutions processed: %1</translation>
    </message>
    <message>
        <source>成功导入数：%1</source>
        <translation>Imported: %1</translation>
    </message>
    <message>
        <source>因重复未导入数：%1</source>
        <translation>Skipped as duplicates: %1</translation>
    </message>
    <message>
        <source>无效答案数：%1</source>
        <translation>Invalid solutions: %1</translation>
    </message>
    <message>
        <source>文件名为空</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>只能打开一个关卡文件：%1</source>
        <translation>only one level file can be opened: %1</translation>
    </message>
    <message>
        <source>--lang 后面应是 zh 或 en</source>
        <translation>--lang needs zh or en</translation>
    </message>
    <message>
        <source>--lang 后面应是 zh 或 en，而不是：%1</source>
        <translation>--lang takes zh or en, not: %1</translation>
    </message>
    <message>
        <source>--recognize 后面应是图片文件</source>
        <translation>--recognize needs a picture file</translation>
    </message>
    <message>
        <source>--dir 后面应是文件夹</source>
        <translation>--dir needs a folder</translation>
    </message>
    <message>
        <source>未知的选项：%1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>用法：LodrinEditor [/m] [--dir FOLDER] [--lang zh|en] [FILE]
      LodrinEditor --recognize PICTURE
推箱子关卡编辑器：绘制、粘贴、规范化和保存关卡，在试推场中试推，从截图中识别关卡。

  FILE           启动时打开的关卡文件（.xsb 或 .txt）
  /m             在识别窗口中反转鼠标滚轮的方向
  --dir FOLDER   答案库 Lodrin.db 所在的文件夹，试推场从中读取答案并把答案存入其中
                 （默认：程序所在的文件夹；安装后的程序为 ~/.local/share/lodrin，
                 与 LodrinSolutions 相同）
  --list-skins   显示皮肤文件夹及其中的皮肤文件，然后退出
  --recognize PICTURE
                 不开窗口，在截图（PNG、JPEG 或 BMP）中找出网格和各种元素，
                 以 XSB 格式输出关卡
  --lang zh|en   使用中文或英文（默认：桌面的语言）
  -h, --help     显示本帮助并退出
  -v, --version  显示版本并退出
</source>
        <translation>Usage: LodrinEditor [/m] [--dir FOLDER] [--lang zh|en] [FILE]
       LodrinEditor --recognize PICTURE
Level editor for Sokoban levels: draw, paste, normalize and save levels, try them
in the trial field, recognize them from screenshots.

  FILE           a level file (.xsb or .txt) to open at start
  /m             turn the mouse wheel the other way in the recognition window
  --dir FOLDER   the folder of the solution store Lodrin.db, which the trial field
                 reads solutions from and saves them into (default: the program's
                 folder; for an installed program ~/.local/share/lodrin, as for
                 LodrinSolutions)
  --list-skins   print the skins folder and the skin files in it, then quit
  --recognize PICTURE
                 find the grid and the pieces in a screenshot (PNG, JPEG or BMP)
                 without a window and print the level as XSB
  --lang zh|en   speak Chinese or English (default: the desktop's language)
  -h, --help     print this help and quit
  -v, --version  print the version and quit
</translation>
    </message>
    <message>
        <source>用法：LodrinEditor [/m] [--dir FOLDER] [--lang zh|en] [FILE] | --recognize PICTURE（详见 --help）</source>
        <translation>usage: LodrinEditor [/m] [--dir FOLDER] [--lang zh|en] [FILE] | --recognize PICTURE  (see --help)</translation>
    </message>
    <message>
        <source>未知或不完整的参数：%1</source>
        <translation>unknown or incomplete argument: %1</translation>
    </message>
    <message>
        <source>用法：LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]（详见 --help）</source>
        <translation>usage: LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]  (see --help)</translation>
    </message>
    <message>
        <source>用法：LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]
把推箱子答案导入答案库 Lodrin.db。不带 --import 时打开导入窗口。

  --import mobile  不开窗口，从手机版答案库 Lodrin_An.db 导入一次
  --import old     不开窗口，从旧版答案库 Lodrin.dat 导入一次
  --dir FOLDER     各答案库所在的文件夹（默认：程序所在的文件夹；
                   安装后的程序为 ~/.local/share/lodrin）
  --lang zh|en     使用中文或英文（默认：桌面的语言）
  -h, --help       显示本帮助并退出
  -v, --version    显示版本并退出

导入时输出的提示或报告与窗口中的相同；提示之后，标准错误输出上给出其背后的原因。
退出码：输出报告后为 0，输出提示后为 1，命令行有误为 2。按 Ctrl+C 在处理下一行
之前中止导入，已导入的保留。
</source>
        <translation>Usage: LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]
Imports Sokoban solutions into the solution store Lodrin.db. Without --import the
import window opens.

  --import mobile  import once, without a window, from the mobile answer store
                   Lodrin_An.db
  --import old     import once, without a window, from the old answer store Lodrin.dat
  --dir FOLDER     the folder that holds the stores (default: the program's folder;
                   for an installed program ~/.local/share/lodrin)
  --lang zh|en     speak Chinese or English (default: the desktop's language)
  -h, --help       print this help and quit
  -v, --version    print the version and quit

An import prints the same message or report as the window; after a message the
reason behind it follows on standard error. Exit code: 0 after a report, 1 after a
message, 2 for a wrong command line. Ctrl+C stops the run before its next row and
keeps the rows imported so far.
</translation>
    </message>
    <message>
        <source>%1：没有找到 %2.qm，Qt 自带的按钮和对话框文字将是英文</source>
        <translation>%1: no %2.qm found; Qt's own buttons and dialogs will speak English</translation>
    </message>
    <message>
        <source>关卡中没有仓管员</source>
        <translation>the level has no keeper</translation>
    </message>
    <message>
        <source>关卡中的仓管员不止一个</source>
        <translation>the level has more than one keeper</translation>
    </message>
    <message>
        <source>仓管员所在区域内的箱子数与目标数不等</source>
        <translation>the keeper's area holds different numbers of boxes and goals</translation>
    </message>
    <message>
        <source>关卡没有封闭：仓管员能走出地图</source>
        <translation>the level is not closed: the keeper can walk off the board</translation>
    </message>
    <message>
        <source>关卡大于 100 x 100 格</source>
        <translation>the level is larger than 100 x 100 squares</translation>
    </message>
    <message>
        <source>关卡中有一行无法读取</source>
        <translation>a row of the level cannot be read</translation>
    </message>
    <message>
        <source>关卡无法读取</source>
        <translation>the level cannot be read</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>文件中没有关卡</source>
        <translation>it holds no level</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>没有给出关卡文件</source>
        <translation>no level file given</translation>
    </message>
    <message>
        <source>--time 后面应是秒数：%1</source>
        <translation>--time takes a number of seconds: %1</translation>
    </message>
    <message>
        <source>--memory 后面应是兆字节数：%1</source>
        <translation>--memory takes a number of megabytes: %1</translation>
    </message>
    <message>
        <source>--jobs 后面应是 1 到 256 之间的数：%1</source>
        <translation>--jobs takes a number from 1 to 256: %1</translation>
    </message>
    <message>
        <source>--lang 后面应是 zh 或 en：%1</source>
        <translation>--lang takes zh or en: %1</translation>
    </message>
    <message>
        <source>用法：LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] [--lang zh|en] FILE...（详见 --help）</source>
        <translation>usage: LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] [--lang zh|en] FILE...  (see --help)</translation>
    </message>
    <message>
        <source>用法：LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] [--lang zh|en]
                   FILE...
求解各关卡文件中的每个推箱子关卡，按文件中的顺序把每关连同其标题和 Lurd
格式的答案写到标准输出。未解出的关卡附一行注释，说明原因。

  --time SECONDS   每关的求解时间（默认 60；0 表示不限）
  --memory MB      每关可用的内存（默认：本机内存的四分之一，由同时求解的
                   各关分用）
  --optimal        求推数最少的答案（较慢，适合小关卡）
  --jobs N         同时求解 N 关（默认 1）
  --stats          为每个答案加一行注释，写明步数、推数、用时、局面数和内存
  --lang zh|en     用中文或英文输出提示和注释（默认：桌面的语言）；关卡、
                   Title: 和 Solution: 行不随语言改变
  -h, --help       显示本帮助并退出
  -v, --version    显示版本并退出

文件可以是单个关卡或关卡集，格式与编辑器能打开的相同。每个答案写出前都经过
重放检验。标准错误输出是终端时，在那里显示进度，运行结束时显示一行小结。
退出码：全部解出为 0，有未解出的关卡为 1，命令行有误或文件无法读取为 2。
按 Ctrl+C 中止运行，届时尚未解出的关卡报告为已中止。
</source>
        <translation>Usage: LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] [--lang zh|en]
                    FILE...
Solves every Sokoban level of the level files and writes each level with its
title and its solution in Lurd notation to standard output, in the files' order.
A level that is not solved gets a comment line that says why.

  --time SECONDS   time for each level (default 60; 0: no limit)
  --memory MB      memory for each level (default: a quarter of the machine's
                   memory, shared by the levels solved at once)
  --optimal        solutions with the fewest pushes (slower; for small levels)
  --jobs N         solve N levels at once (default 1)
  --stats          add a comment line with the moves, pushes, time, positions
                   and memory of each solution
  --lang zh|en     Chinese or English messages and comment lines (default: the
                   desktop's language); the levels and their Title: and Solution:
                   lines stay the same in either
  -h, --help       print this help and quit
  -v, --version    print the version and quit

Files may hold one level or a collection, in any format the editor opens. Every
solution is replayed before it is written. On a terminal, progress shows on
standard error; a summary line ends the run there. Exit code: 0 when every level
was solved, 1 when some were not, 2 for a wrong command line or a file that cannot
be read. Ctrl+C stops the run; the levels not solved by then are reported so.
</translation>
    </message>
    <message>
        <source>%1 秒，%2 个局面，%3 MB</source>
        <translation>%1 s, %2 positions, %3 MB</translation>
    </message>
    <message>
        <source>无解：从开局能到达的局面已全部搜索（%1）</source>
        <translation>Unsolvable: every position reachable from the start was searched (%1)</translation>
    </message>
    <message>
        <source>未解出：超时（%1）</source>
        <translation>Not solved: out of time (%1)</translation>
    </message>
    <message>
        <source>未解出：内存不足（%1）</source>
        <translation>Not solved: out of memory (%1)</translation>
    </message>
    <message>
        <source>未解出：已中止</source>
        <translation>Not solved: stopped</translation>
    </message>
    <message>
        <source>未解出：%1</source>
        <translation>Not solved: %1</translation>
    </message>
    <message>
        <source>未解出：找到的答案超过 200000 步</source>
        <translation>Not solved: the solution found has more than 200000 moves</translation>
    </message>
    <message>
        <source>未解出：找到的答案重放不通过（求解器的错误）</source>
        <translation>Not solved: the solution found did not replay (a fault of the solver)</translation>
    </message>
    <message>
        <source>已解出：%1 步，%2 推（%3）</source>
        <translation>Solved: %1 moves, %2 pushes (%3)</translation>
    </message>
    <message>
        <source>第 %1 关（共 %2 关）：%3 个局面，%4 秒</source>
        <translation>Level %1 of %2: %3 positions, %4 s</translation>
    </message>
    <message>
        <source>共 %3 关，解出 %1 关，未解出 %2 关，用时 %4 秒</source>
        <translation>%1 solved, %2 unsolved of %3 in %4 s</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>最近打开的文件：</source>
        <translation>Recently opened files:</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>箱子</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>推动</source>
        <translation>Pushes</translation>
    </message>
    <message>
        <source>箱子数</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Cols</translation>
    </message>
    <message>
        <source>目标数</source>
        <translation>Goals</translation>
    </message>
</context>
<context>
    <name>lodrin::TEditorForm_</name>
    <message>
        <source>关卡文档(*.xsb;*.txt)|*.xsb;*.txt</source>
        <translation>Level files(*.xsb;*.txt)|*.xsb;*.txt</translation>
    </message>
    <message>
        <source>关卡编辑器 v20.01</source>
        <translation>Level Editor v20.01</translation>
    </message>
    <message>
        <source>右移一列    【Ctrl + →】</source>
        <translation>Shift right one column    [Ctrl + →]</translation>
    </message>
    <message>
        <source>左移一列    【Ctrl + ←】</source>
        <translation>Shift left one column    [Ctrl + ←]</translation>
    </message>
    <message>
        <source>下移一行    【Ctrl + ↓】</source>
        <translation>Shift down one row    [Ctrl + ↓]</translation>
    </message>
    <message>
        <source>上移一行    【Ctrl + ↑】</source>
        <translation>Shift up one row    [Ctrl + ↑]</translation>
    </message>
    <message>
        <source>参考图</source>
        <translation>Screenshot behind</translation>
    </message>
    <message>
        <source>小参考图</source>
        <translation>Screenshot inside</translation>
    </message>
    <message>
        <source>最小标准化</source>
        <translation>Minimal normalization</translation>
    </message>
    <message>
        <source>清除箱子</source>
        <translation>Remove boxes</translation>
    </message>
    <message>
        <source>清除目标点</source>
        <translation>Remove goals</translation>
    </message>
    <message>
        <source>仅保留墙壁</source>
        <translation>Keep walls only</translation>
    </message>
    <message>
        <source>切换编辑模式或摆箱子模式【H】</source>
        <translation>Switch between editing and placing boxes [H]</translation>
    </message>
    <message>
        <source>保存到文档【Ctrl + S】</source>
        <translation>Save to file [Ctrl + S]</translation>
    </message>
    <message>
        <source>复制 - 送入剪切板【Ctrl + C】</source>
        <translation>Copy to the clipboard [Ctrl + C]</translation>
    </message>
    <message>
        <source>粘贴 - 从剪切板读入【Ctrl + V】</source>
        <translation>Paste from the clipboard [Ctrl + V]</translation>
    </message>
    <message>
        <source>撤销【Ctrl + Z】</source>
        <translation>Undo [Ctrl + Z]</translation>
    </message>
    <message>
        <source>重做【Shift + Z】</source>
        <translation>Redo [Shift + Z]</translation>
    </message>
    <message>
        <source>清空重来</source>
        <translation>Clear and start over</translation>
    </message>
    <message>
        <source>地图说明信息</source>
        <translation>Level info</translation>
    </message>
    <message>
        <source>地图标准化【右键: 最小标准化】</source>
        <translation>Normalize the level [right click: minimal normalization]</translation>
    </message>
    <message>
        <source>更换皮肤【F2】</source>
        <translation>Change skin [F2]</translation>
    </message>
    <message>
        <source>截图识别</source>
        <translation>Recognize a screenshot</translation>
    </message>
    <message>
        <source>帮助【F1]</source>
        <translation>Help [F1]</translation>
    </message>
    <message>
        <source>演炼场【正推演练：F5/单击；逆推演练：F6/Ctrl + 单击】</source>
        <translation>Trial field [forward play: F5/click; reverse play: F6/Ctrl + click]</translation>
    </message>
    <message>
        <source>绘制 -- 『墙壁』</source>
        <translation>Draw -- "Wall"</translation>
    </message>
    <message>
        <source>绘制 -- 『箱子』</source>
        <translation>Draw -- "Box"</translation>
    </message>
    <message>
        <source>绘制 -- 『目标点』</source>
        <translation>Draw -- "Goal"</translation>
    </message>
    <message>
        <source>绘制 -- 『地板』</source>
        <translation>Draw -- "Floor"</translation>
    </message>
    <message>
        <source>绘制 -- 『仓管员』</source>
        <translation>Draw -- "Pusher"</translation>
    </message>
    <message>
        <source>进入“浏览模式”</source>
        <translation>Enter "browse mode"</translation>
    </message>
    <message>
        <source>XSB 已复制到剪切板！</source>
        <translation>XSB copied to the clipboard.</translation>
    </message>
    <message>
        <source>有新的修改，保存吗？</source>
        <translation>The level has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>文件太大，无法读取：
%1</source>
        <translation>The file is too large to read:
%1</translation>
    </message>
    <message>
        <source>文件中没有找到关卡：
%1</source>
        <translation>No level found in the file:
%1</translation>
    </message>
    <message>
        <source>无法读取文件：
%1</source>
        <translation>Cannot read the file:
%1</translation>
    </message>
    <message>
        <source>关卡文档(*.xsb;*.txt;*.sok;*.sol;*.slc;*.json)|*.xsb;*.txt;*.sok;*.sol;*.slc;*.json|所有文件(*.*)|*</source>
        <translation>Level files(*.xsb;*.txt;*.sok;*.sol;*.slc;*.json)|*.xsb;*.txt;*.sok;*.sol;*.slc;*.json|All files(*.*)|*</translation>
    </message>
    <message>
        <source>正在读取……</source>
        <translation>Reading...</translation>
    </message>
</context>
<context>
    <name>lodrin::TEditorHelpForm</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>版本：20200108</source>
        <translation>Version: 20200108</translation>
    </message>
    <message>
        <source>=     《关卡编辑板块》</source>
        <translation>=     Level editor</translation>
    </message>
    <message>
        <source>本版块分“绘制模式”和“浏览模式”：</source>
        <translation>The editor has a "draw mode" and a "browse mode":</translation>
    </message>
    <message>
        <source>“绘制模式”下：【左键】: 绘制，【右键】: 擦除；拖动鼠标，可连续绘制或擦除！</source>
        <translation>In "draw mode": [Left button]: draw, [Right button]: erase; drag the mouse to draw or erase continuously.</translation>
    </message>
    <message>
        <source>“浏览模式”下，【右键】: 功能菜单</source>
        <translation>In "browse mode": [Right button]: menu</translation>
    </message>
    <message>
        <source>【Ctrl + C】: 送入剪切板</source>
        <translation>[Ctrl + C]: copy to the clipboard</translation>
    </message>
    <message>
        <source>【Ctrl + V】: 从剪切板读入</source>
        <translation>[Ctrl + V]: paste from the clipboard</translation>
    </message>
    <message>
        <source>【Ctrl + S】: 保存到文档</source>
        <translation>[Ctrl + S]: save to a file</translation>
    </message>
    <message>
        <source>【Ctrl + Z】: 撤销</source>
        <translation>[Ctrl + Z]: undo</translation>
    </message>
    <message>
        <source>【Shift + Z】: 重做</source>
        <translation>[Shift + Z]: redo</translation>
    </message>
    <message>
        <source>【F5/单击演练按钮】: 正推演炼场</source>
        <translation>[F5/click the trial button]: trial field, forward play</translation>
    </message>
    <message>
        <source>【F6/Ctrl + 单击演练按钮】: 逆推演炼场</source>
        <translation>[F6/Ctrl + click the trial button]: trial field, reverse play</translation>
    </message>
    <message>
        <source>【F8】: 正推演炼场，并求解关卡</source>
        <translation>[F8]: trial field, forward play, and solve the level</translation>
    </message>
    <message>
        <source>【H】: 摆箱子模式和编辑模式切换开关（在摆箱子模式下，仅能调整箱子的摆放）</source>
        <translation>[H]: switch between editing and placing boxes (when placing boxes, only the boxes can be moved)</translation>
    </message>
    <message>
        <source>【Ctrl + Ins】: 向右平移地图</source>
        <translation>[Ctrl + Ins]: shift the level right</translation>
    </message>
    <message>
        <source>【Ctrl + Del】: 向左平移地图</source>
        <translation>[Ctrl + Del]: shift the level left</translation>
    </message>
    <message>
        <source>【Shift + Ins】: 向下平移地图</source>
        <translation>[Shift + Ins]: shift the level down</translation>
    </message>
    <message>
        <source>【Shift + Del】: 向上平移地图</source>
        <translation>[Shift + Del]: shift the level up</translation>
    </message>
    <message>
        <source>【Ctrl + 方向键】: 上下左右平移地图</source>
        <translation>[Ctrl + arrow keys]: shift the level up, down, left or right</translation>
    </message>
    <message>
        <source>【滑轮】: 上下卷动地图</source>
        <translation>[Wheel]: scroll the level up and down</translation>
    </message>
    <message>
        <source>【Ctrl + 滑轮】: 左右卷动地图</source>
        <translation>[Ctrl + wheel]: scroll the level left and right</translation>
    </message>
    <message>
        <source>【PgUp/PgDn/Home/End】: 也可以卷动地图（同时，还可以配合 Ctrl 键使用）</source>
        <translation>[PgUp/PgDn/Home/End]: scroll the level too (also with the Ctrl key)</translation>
    </message>
    <message>
        <source>【+、-、Shif + 滑轮】: 缩放地图</source>
        <translation>[+, -, Shift + wheel]: zoom the level</translation>
    </message>
    <message>
        <source>【*、Esc】：缩放还原</source>
        <translation>[*, Esc]: reset the zoom</translation>
    </message>
    <message>
        <source>当配合截图识别进行关卡编辑时：</source>
        <translation>When editing a level recognized from a screenshot:</translation>
    </message>
    <message>
        <source>【G】: 是否显示“参考图”开关</source>
        <translation>[G]: show or hide the "screenshot behind"</translation>
    </message>
    <message>
        <source>【T】: 是否显示“小参考图”开关</source>
        <translation>[T]: show or hide the "screenshot inside"</translation>
    </message>
    <message>
        <source>=     《截图识别板块》</source>
        <translation>=     Screenshot recognition</translation>
    </message>
    <message>
        <source>本版块有“调整边框”、“自动识别”和“手动编辑”三种模式：</source>
        <translation>Recognition has three modes: "adjust the frame", "automatic recognition" and "manual editing":</translation>
    </message>
    <message>
        <source>1、“调整边框”模式下：</source>
        <translation>1. In "adjust the frame" mode:</translation>
    </message>
    <message>
        <source>可用鼠标拖动边框进行调整（直接拖动左上角，可以同时调整左框线和上框线；行高和列宽也可以同时拖动进行调整），还可以用【L、T、R、B】键快速指定“左上右下”边框</source>
        <translation>Drag the frame with the mouse (dragging the top left corner moves the left and top lines together; row height and column width can be dragged together too), or set the left, top, right and bottom lines quickly with the [L, T, R, B] keys</translation>
    </message>
    <message>
        <source>特别的：【左键双击】可快速指定“左上角”；【右键单击】可快速指定“右下角”</source>
        <translation>Also: [double left click] sets the top left corner; [right click] sets the bottom right corner</translation>
    </message>
    <message>
        <source>        【鼠标滚轮】可对顶行获得焦点（鼠标过来即可获得焦点）的边界或行高列宽进行微调</source>
        <translation>        [Mouse wheel] fine-tunes the frame value or the row height and column width that has the focus in the top bar (hovering gives the focus)</translation>
    </message>
    <message>
        <source>        【Shift + 鼠标滚轮】可对鼠标贴近的格线（那6条特别的格线或左上角第一个单元格才可以）进行微调</source>
        <translation>        [Shift + mouse wheel] fine-tunes the grid line under the mouse (one of the 6 special lines, or the first cell at the top left)</translation>
    </message>
    <message>
        <source>2、“自动识别”模式下：</source>
        <translation>2. In "automatic recognition" mode:</translation>
    </message>
    <message>
        <source>当识别效果不佳时，调整左侧边栏下面的三个参数，识别效果会有一定的改善</source>
        <translation>When the recognition is poor, adjusting the three values at the bottom of the left bar usually helps</translation>
    </message>
    <message>
        <source>选好识别元素后，在图像上单击鼠标【左键】即可自动识别同类元素，【右键】为擦除功能</source>
        <translation>Choose an element, then [left click] a cell of the picture to find all cells like it; [right click] erases</translation>
    </message>
    <message>
        <source>3、“手动编辑”模式下：</source>
        <translation>3. In "manual editing" mode:</translation>
    </message>
    <message>
        <source>【左键】为编辑功能，【右键】为擦除功能</source>
        <translation>[Left button] edits, [right button] erases</translation>
    </message>
    <message>
        <source>4、三种模式下：</source>
        <translation>4. In all three modes:</translation>
    </message>
    <message>
        <source>【Ctrl + 移动鼠标】，屏蔽某格子的识别；【Shift + 移动鼠标】，屏蔽某格子的同类识别</source>
        <translation>[Ctrl + move the mouse]: keep a cell from being recognized; [Shift + move the mouse]: keep a cell from being matched as alike</translation>
    </message>
    <message>
        <source>滑轮: 鼠标停在顶行工具栏的“上下左右”等编辑框上时，微调相应数值；否则，上下卷动地图</source>
        <translation>Wheel: over the "left, top, right, bottom" boxes of the top bar it fine-tunes their values; elsewhere it scrolls the picture up and down</translation>
    </message>
    <message>
        <source>Ctrl + 滑轮: 左右卷动地图</source>
        <translation>Ctrl + wheel: scroll the picture left and right</translation>
    </message>
    <message>
        <source>5、特别提醒：</source>
        <translation>5. Please note:</translation>
    </message>
    <message>
        <source>识别图块时，会比对图块的“造型相似度”、“色调”和“平均灰度” 等 3 项指标，所以，有时虽然“相似度”很高，但是，不一定做出识别！</source>
        <translation>A cell is matched by three measures, its "shape similarity", its "hue" and its "average grey", so a cell with a high "similarity" is not always recognized!</translation>
    </message>
    <message>
        <source>而且，“相似度”是图像做“灰度二值化”后，逐像素进行比对，需要对应位置的像素完全相同才可以，所以，可能会与眼睛看到的感觉有所差异！</source>
        <translation>And the "similarity" compares the cells pixel by pixel after turning them into black and white, counting only pixels that are exactly the same, so it may differ from what the eye sees!</translation>
    </message>
</context>
<context>
    <name>lodrin::TEditorInfForm_</name>
    <message>
        <source>关卡资料</source>
        <translation>Level Info</translation>
    </message>
    <message>
        <source>标题：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>作者：</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>说明：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>lodrin::TImportForm</name>
    <message>
        <source>导入答案</source>
        <translation>Import Solutions</translation>
    </message>
    <message>
        <source>选择:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>从手机版《Quarvo》答案库导入</source>
        <translation>the answer store of "Quarvo" for mobile</translation>
    </message>
    <message>
        <source>从旧版《Lodrin》答案库导入</source>
        <translation>the answer store of the old "Lodrin"</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导入答案 - %1</source>
        <translation>Import Solutions - %1</translation>
    </message>
    <message>
        <source>答案库目录：
%1</source>
        <translation>Solution store folder:
%1</translation>
    </message>
</context>
<context>
    <name>lodrin::TKnownForm</name>
    <message>
        <source>不匹配</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>此答案在任何旋转下都不能解开本关</source>
        <translation>This solution does not solve the level under any turn</translation>
    </message>
    <message>
        <source>已存答案</source>
        <translation>Stored Solutions</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>推动</source>
        <translation>Pushes</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>从初始局面演示选中的答案【回车键/双击】</source>
        <translation>Replay the chosen solution from the start [Enter/double click]</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>lodrin::TLevelChooserForm</name>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>箱子</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>选择关卡</source>
        <translation>Choose a Level</translation>
    </message>
    <message>
        <source>筛选：</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>标题或作者</source>
        <translation>Title or author</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>选择关卡 - %1</source>
        <translation>Choose a Level - %1</translation>
    </message>
    <message>
        <source>共 %1 关</source>
        <translation>%1 levels</translation>
    </message>
    <message>
        <source>%1 / %2 关</source>
        <translation>%1 of %2 levels</translation>
    </message>
</context>
<context>
    <name>lodrin::TLoadSkinForm</name>
    <message>
        <source>更换皮肤</source>
        <translation>Change Skin</translation>
    </message>
    <message>
        <source>皮肤列表：</source>
        <translation>Skins:</translation>
    </message>
    <message>
        <source>预览：</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>说明：皮肤包含8格元格，分上下两行，每行4格，分别为：地板、人、箱子、墙壁及目标点、人在目标点、箱子在目标点、墙壁扩展。其中墙壁扩展是为无缝墙壁准备的，否则，与上格相同即可。元格尺寸需在（20-200）像素之间。地板格左上角像素的颜色作为网格线的颜色。</source>
        <translation>Note: a skin holds 8 tiles in two rows of 4: floor, pusher, box, wall, then goal, pusher on goal, box on goal and wall extension. The wall extension is for seamless walls; otherwise it can be the same as the tile above. Tiles must be 20 to 200 pixels in size. The colour of the floor tile's top left pixel is used for the grid lines.</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>元格尺寸: %1像素</source>
        <translation>Tile size: %1 pixels</translation>
    </message>
</context>
<context>
    <name>lodrin::TRecogForm_</name>
    <message>
        <source>，【左键】识别或编辑，【右键】为擦除</source>
        <translation>; [left button] recognizes or edits, [right button] erases</translation>
    </message>
    <message>
        <source>关卡截图识别</source>
        <translation>Level Screenshot Recognition</translation>
    </message>
    <message>
        <source>打开关卡截图【Ctrl + O】</source>
        <translation>Open a level screenshot [Ctrl + O]</translation>
    </message>
    <message>
        <source>截取屏幕图像【Ctrl + K】</source>
        <translation>Capture the screen [Ctrl + K]</translation>
    </message>
    <message>
        <source>复制 XSB 到剪切板【Ctrl + C】</source>
        <translation>Copy the XSB to the clipboard [Ctrl + C]</translation>
    </message>
    <message>
        <source>清空已识别内容</source>
        <translation>Clear everything recognized</translation>
    </message>
    <message>
        <source>撤销【Ctrl + Z】</source>
        <translation>Undo [Ctrl + Z]</translation>
    </message>
    <message>
        <source>重做【Shift + Z】</source>
        <translation>Redo [Shift + Z]</translation>
    </message>
    <message>
        <source>缩放图像</source>
        <translation>Zoom the picture</translation>
    </message>
    <message>
        <source>更换皮肤</source>
        <translation>Change skin</translation>
    </message>
    <message>
        <source>结束识别，返回编辑【Ctrl + Q】</source>
        <translation>Finish recognizing and go back to the editor [Ctrl + Q]</translation>
    </message>
    <message>
        <source>左边界:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>输入或微调【左边界】</source>
        <translation>Enter or fine-tune the [left line]</translation>
    </message>
    <message>
        <source>以截图【最左边】为关卡【左边界】</source>
        <translation>Use the [left edge] of the screenshot as the level's [left line]</translation>
    </message>
    <message>
        <source>上边界:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>输入或微调【上边界】</source>
        <translation>Enter or fine-tune the [top line]</translation>
    </message>
    <message>
        <source>以截图【最上边】为关卡【上边界】</source>
        <translation>Use the [top edge] of the screenshot as the level's [top line]</translation>
    </message>
    <message>
        <source>右边界:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>输入或微调【右边界】</source>
        <translation>Enter or fine-tune the [right line]</translation>
    </message>
    <message>
        <source>以截图【最右边】为关卡【右边界】</source>
        <translation>Use the [right edge] of the screenshot as the level's [right line]</translation>
    </message>
    <message>
        <source>下边界:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>输入或微调【下边界】</source>
        <translation>Enter or fine-tune the [bottom line]</translation>
    </message>
    <message>
        <source>以截图【最下边】为关卡【下边界】</source>
        <translation>Use the [bottom edge] of the screenshot as the level's [bottom line]</translation>
    </message>
    <message>
        <source>列宽:</source>
        <translation>Col W:</translation>
    </message>
    <message>
        <source>输入或微调【列宽】</source>
        <translation>Enter or fine-tune the [column width]</translation>
    </message>
    <message>
        <source>行高:</source>
        <translation>Row H:</translation>
    </message>
    <message>
        <source>输入或微调【行高】</source>
        <translation>Enter or fine-tune the [row height]</translation>
    </message>
    <message>
        <source>样本参考</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>进入『墙壁』“识别模式”</source>
        <translation>Recognize "walls"</translation>
    </message>
    <message>
        <source>进入『箱子』“识别模式”</source>
        <translation>Recognize "boxes"</translation>
    </message>
    <message>
        <source>进入『目标位箱子』“识别模式”</source>
        <translation>Recognize "boxes on goals"</translation>
    </message>
    <message>
        <source>进入『目标位』“识别模式”</source>
        <translation>Recognize "goals"</translation>
    </message>
    <message>
        <source>进入『仓管员』“识别模式”</source>
        <translation>Recognize "the pusher"</translation>
    </message>
    <message>
        <source>擦除已有的识别</source>
        <translation>Erase what was recognized</translation>
    </message>
    <message>
        <source>进入“边框调整”模式</source>
        <translation>Enter "adjust the frame" mode</translation>
    </message>
    <message>
        <source>擦除已有的识别，【左、右键】均可</source>
        <translation>Erase what was recognized, with [either mouse button]</translation>
    </message>
    <message>
        <source>进入“调整边框”模式，【左键双击】可快速指定“左上角”；【右键单击】可快速指定“右下角”</source>
        <translation>Enter "adjust the frame" mode; [double left click] sets the top left corner, [right click] the bottom right corner</translation>
    </message>
    <message>
        <source>XSB字符</source>
        <translation>XSB</translation>
    </message>
    <message>
        <source>手动编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>色相</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>平均灰度</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>使用 XSB 字符显示识别出来的元素</source>
        <translation>Show the recognized elements as XSB characters</translation>
    </message>
    <message>
        <source>进入“手动编辑”模式</source>
        <translation>Enter "manual editing" mode</translation>
    </message>
    <message>
        <source>相似度，是指图块在造型方面的相似程度！</source>
        <translation>Similarity is how alike the cells are in shape!</translation>
    </message>
    <message>
        <source>色调是否参与比对！</source>
        <translation>Whether the hue is compared!</translation>
    </message>
    <message>
        <source>灰度是否参与比对！</source>
        <translation>Whether the grey level is compared!</translation>
    </message>
    <message>
        <source>自动网格</source>
        <translation>Auto grid</translation>
    </message>
    <message>
        <source>从截图自动找出网格和关卡边框【A】</source>
        <translation>Find the grid and the level's frame in the screenshot [A]</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Auto recog</translation>
    </message>
    <message>
        <source>把边框内的格子按外观分类，自动识别各类元素【I】</source>
        <translation>Sort the cells inside the frame by their look and recognize each kind of element [I]</translation>
    </message>
    <message>
        <source>【Ctrl + 移动鼠标】，可以临时屏蔽某格子的识别，【Shift + 移动鼠标】，可以临时屏蔽某格子的同类识别！</source>
        <translation>[Ctrl + mouse move]: skip a cell for now; [Shift + mouse move]: skip it when matching alike cells</translation>
    </message>
    <message>
        <source>应用新的识别会覆盖已有的编辑，是否应用？</source>
        <translation>Applying the new recognition overwrites the edits made so far. Apply it?</translation>
    </message>
    <message>
        <source>相似度: %1%</source>
        <translation>Match: %1%</translation>
    </message>
</context>
<context>
    <name>lodrin::TTrialForm</name>
    <message>
        <source>正推演练场</source>
        <translation>Trial Field - Forward Play</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>返回编辑【Ctrl + Q】</source>
        <translation>Back to the editor [Ctrl + Q]</translation>
    </message>
    <message>
        <source>穿越</source>
        <translation>Thru</translation>
    </message>
    <message>
        <source>穿越开关【G】</source>
        <translation>Walk through boxes on/off [G]</translation>
    </message>
    <message>
        <source>奇偶</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>奇偶格位【E】</source>
        <translation>Show square parity [E]</translation>
    </message>
    <message>
        <source>撤销【Z/退格键/滚轮】</source>
        <translation>Undo [Z/Backspace/wheel]</translation>
    </message>
    <message>
        <source>重做【X/空格键/回车键/滚轮】</source>
        <translation>Redo [X/Space/Enter/wheel]</translation>
    </message>
    <message>
        <source>导出（XSB + Lurd）</source>
        <translation>Export (XSB + Lurd)</translation>
    </message>
    <message>
        <source>导出演练场的 XSB + Lurd【Ctrl + C】</source>
        <translation>Export the trial field as XSB + Lurd [Ctrl + C]</translation>
    </message>
    <message>
        <source>求解</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>求解当前局面【F8】</source>
        <translation>Solve the current position [F8]</translation>
    </message>
    <message>
        <source>死格</source>
        <translation>Dead</translation>
    </message>
    <message>
        <source>死格标记【D】</source>
        <translation>Mark dead squares [D]</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Sols</translation>
    </message>
    <message>
        <source>已存答案【F7】</source>
        <translation>Stored solutions [F7]</translation>
    </message>
    <message>
        <source>存答案</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>把过关的动作存入答案库【Ctrl + S】</source>
        <translation>Save the solving moves to the solution store [Ctrl + S]</translation>
    </message>
    <message>
        <source>旋转关卡【*、/、左右鼠标键】</source>
        <translation>Turn the level [*, /, left and right mouse buttons]</translation>
    </message>
</context>
</TS>
